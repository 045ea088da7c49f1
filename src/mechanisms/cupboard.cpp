/*
 * Opens and shuts a pair of linked cupboards and decides when the prop inside may be used.
 * OnHitEnter() starts the doors of both copies, and the end of the clip, reported to clipEnded(),
 * unlocks the next use and offers the contents.
 */
#include "mechanisms/cupboard.h"

#include "engine/animation.h"
#include "engine/fields.h"
#include "heroine/prop.h"

namespace tamsel {
namespace {

// Each clip is named for what the next use will do.
constexpr std::string_view kOpening = "close", kStandingOpen = "closeidle";
constexpr std::string_view kShutting = "open", kStandingShut = "openidle";

void offerContents(const NodeRef& shelf, bool offered) {
    // An unset shelf, or one that holds no prop, is simply passed over.
    const Ref<prop> item = shelf ? shelf->getInChildren<prop>() : Ref<prop>{};
    if (!item) return;
    item->setEnabled(offered);
    item->m_tip.setActive(offered);
}

}  // namespace

void cupboard::fields(Fields& field) {
    field("skeletonAnimation", skeletonAnimation);
    field("m_showProp", m_showProp);
    field("m_open", m_open);
}

void cupboard::start() { skeletonAnimation->onEnd.connect(this, &cupboard::clipEnded); }

void cupboard::OnHitEnter() {
    if (showAction) return;
    const bool open = !m_open;
    swing(open);
    if (m_linkAction) m_linkAction->swing(open);
    // Shutting withdraws the contents at once, while opening offers them only after the doors have
    // stopped.
    if (!open) showProp(false);
    showAction = true;
}

void cupboard::swing(bool open) {
    m_open = open;
    // The shelf is switched on in both directions. Whether its prop can be used is settled by
    // offerContents().
    if (m_showProp) m_showProp->setActive(true);
    skeletonAnimation->playThenLoop(open ? kOpening : kShutting, open ? kStandingOpen : kStandingShut);
}

void cupboard::clipEnded(const std::string& clip) {
    if (clip != kOpening && clip != kShutting) return;
    showAction = false;
    if (clip == kOpening && m_open) showProp(true);
}

void cupboard::showProp(bool show) {
    offerContents(m_showProp, show);
    if (m_linkAction) offerContents(m_linkAction->m_showProp, show);
}

}  // namespace tamsel
