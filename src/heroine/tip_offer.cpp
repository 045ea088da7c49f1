/*
 * Decides on each tick whether an owner's tip shows, and makes, hides or destroys that tip. A step
 * deals with a pause first, then runs the tests of gateOpen and passes the result to showIf.
 * Owners call measure beforehand, because the box's width sets the reach and its height the usual
 * height of the tip.
 */
#include "heroine/tip_offer.h"

#include "engine/collider.h"
#include "engine/fields.h"
#include "heroine/player.h"
#include "heroine/tip.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

bool mirrorHeroineUsesTips() { return onLevel(28) && game::m_instance->m_showMirrPlayer; }

}  // namespace

// A lower layer number lies in front: a hit on layer 11 covers an owner on layer 12, while a hit
// on the owner's own layer does not.
bool isCovered(const Node& owner, float height) {
    const NodeRef hit = engine::probe({owner.x(), owner.y() + height});
    return hit && hit->layer() < owner.layer();
}

Vec3 tipUserPosition(bool servesMirror) {
    return servesMirror && mirrorHeroineUsesTips() ? game::m_instance->mirrPlayerPos()
                                                   : player::m_instance->node().position();
}

void TipOffer::fields(Fields& field) {
    field("m_tipIcon", m_tipIcon);
    field("m_tipOffsetPosH", m_tipOffsetPosH);
}

void TipOffer::measure(const Node& owner) {
    const Ref<BoxCollider> box = owner.get<BoxCollider>();
    // Without a box the size keeps its value, zero by default, which leaves no reach to either
    // side.
    if (!box) return;
    m_boxCollider2d = box->size();
    box->setEnabled(false);
}

void TipOffer::step(Component& owner, TipType type, const TipRule& rule) {
    if (!paused(rule.pause)) showIf(gateOpen(owner.node(), rule), owner, type);
}

// inReach has to come before the other tests, because it checks that the heroine exists and the
// lines below dereference her.
bool TipOffer::gateOpen(const Node& owner, const TipRule& rule) const {
    if (!rule.wanted || !inReach(owner, rule.reachY, rule.servesMirror)) return false;
    if (rule.heedsLock && game::m_instance->m_sysAction) return false;
    if (rule.heedsEdgeArrow && player::m_instance->m_showWalkAction) return false;
    if (rule.heedsWin && player::m_instance->m_state == PlayState::win) return false;
    return !rule.heedsCover || !isCovered(owner);
}

// In scale mode the tip is dropped before hide is called, which then finds none to hide. With
// `keep` a pause leaves the tip as it is.
bool TipOffer::paused(TipPause pause) {
    if (!game::m_instance->isGamePause()) return false;
    if (pause == TipPause::hideOrDropInScaleMode || pause == TipPause::keepOrDropInScaleMode) dropInScaleMode();
    if (pause == TipPause::hideOrDropInScaleMode || pause == TipPause::hide) hide();
    return true;
}

bool TipOffer::inReach(const Node& owner, float reachY, bool servesMirror) const {
    return player::m_instance &&
           Ctools::OnColliderHit(owner.position(), tipUserPosition(servesMirror), m_boxCollider2d.x * 0.5f, reachY);
}

bool TipOffer::show(Component& owner, TipType type, float height) {
    const bool isNew = !exists();
    // Height and icon are fixed when the tip is made. For a box 1 high and an offset of 0.2, the
    // usual height comes to 1.4 + 0.2 = 1.6.
    if (isNew) m_tip = game::m_instance->addTip(owner.node(), m_tipOffsetPosH + height, m_tipIcon).get<tip>();
    // Repeated for an existing tip as well, so a changed type takes effect without a new one.
    m_tip->init(owner, type);
    m_tip->show(true);
    return isNew;
}

void TipOffer::showIf(bool wanted, Component& owner, TipType type, float height) {
    if (wanted)
        show(owner, type, height);
    else
        hide();
}

void TipOffer::hide() {
    if (exists()) m_tip->show(false);
}

void TipOffer::drop() {
    if (exists()) m_tip->node().destroy();
}

void TipOffer::dropAfter(float seconds) {
    if (exists()) m_tip->node().destroyAfter(seconds);
}

void TipOffer::dropInScaleMode() {
    if (mapData::inMode(GameMode::scaleModev2)) drop();
}

void TipOffer::changeIcon(SwitchTipIcon icon) {
    m_tipIcon = icon;
    drop();
}

void TipOffer::setActive(bool active) {
    if (exists()) m_tip->node().setActive(active);
}

// A node marked for destruction can still be referenced. Counting it as gone lets show make a
// replacement instead of reviving it.
bool TipOffer::exists() const { return m_tip && !m_tip->node().doomed(); }

bool TipOffer::shown() const { return exists() && m_tip->shown(); }

NodeRef TipOffer::node() const { return exists() ? NodeRef(m_tip->node()) : NodeRef{}; }

}  // namespace tamsel
