/*
 * Holds two puzzle checks that run each tick. catmonkey compares the columns of grouped objects,
 * switches the NPC on its node and stays open until a strip is dragged. samerole relights its
 * tiles from scratch and raises the exits once, when all neighbouring points carry consecutive
 * light numbers.
 */
#include "characters/line_ups.h"

#include "characters/npc.h"
#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "mechanisms/groups.h"
#include "mechanisms/interaction.h"
#include "mechanisms/lights.h"

namespace tamsel {
namespace {

constexpr std::string_view kOpen = "open", kOpenByPartner = "open2", kClosed = "close";

// Goes from the point to the road under it, to that road's tile and to the tile's light. A gap
// anywhere in this chain gives an empty reference, which counts as a pair that does not fit.
Ref<lightstate> lightUnder(const NodeRef& point) {
    const NodeRef road = point ? roadAt(point->position()) : NodeRef{};
    const NodeRef light = road && road->parent() ? road->parent()->find("light") : NodeRef{};
    return light ? light->get<lightstate>() : Ref<lightstate>{};
}

void putOutLights() {
    for (const std::string_view tag : {"slidingdoor1", "slidingdoor2", "slidingdoor3", "slidingdoor4", "slidingdoor5"})
        for (const Ref<lightstate>& light : engine::componentsByTag<lightstate>(tag)) light->show(false);
}

void raiseExits() {
    constexpr float kRise = 1.68f, kSeconds = 1.f;
    for (const Ref<commonJiaoHuSwitch>& exit : engine::componentsByTag<commonJiaoHuSwitch>("door6")) {
        exit->show(true);
        exit->tween().moveY(exit->node().y() + kRise, kSeconds);
    }
}

}  // namespace

void catmonkey::fields(Fields& field) {
    field("m_linkAction", m_linkAction);
    field("m_lineObj", m_lineObj);
}

void catmonkey::step() {
    if (stripDragged()) return close();
    if (showAction || !onScreen(node())) return;
    if (linedUp())
        open();
    else
        enableNpc(false);
}

Ref<Skeleton> catmonkey::look() const { return m_linkAction ? m_linkAction->get<Skeleton>() : Ref<Skeleton>{}; }

bool catmonkey::linedUp() const {
    constexpr float kColumnHalfW = 0.32f;
    // Members off the screen are passed over, so an empty list or one with nothing in view counts
    // as lined up. A sideways gap of 0.3 is accepted, 0.4 is not.
    for (const NodeRef& entry : m_lineObj) {
        if (!entry) continue;
        for (const NodeRef& member : groupOf(*entry))
            if (onScreen(*member) && gapX(*member, node()) > kColumnHalfW) return false;
    }
    return true;
}

void catmonkey::open() {
    const Ref<Skeleton> own = look();
    // One already opened by its partner keeps that look and goes no further.
    if (!own || own->animationName() == kOpen || own->animationName() == kOpenByPartner) return;
    own->play(kOpen, true);
    enableNpc(true);
    showAction = true;
    if (m_lineObj.size() < 2 || !m_lineObj.front()) return;
    for (const Ref<catmonkey>& partner : groupOf<catmonkey>(*m_lineObj.front()))
        if (const Ref<Skeleton> other = partner->look()) other->play(kOpenByPartner, true);
}

void catmonkey::close() {
    if (const Ref<Skeleton> own = look(); own && own->animationName() != kClosed) own->play(kClosed, true);
    enableNpc(false);
    showAction = false;
}

void catmonkey::enableNpc(bool enabled) {
    const Ref<npclogic> npc = node().get<npclogic>();
    if (!npc) return;
    // The tip is taken down first, while the NPC is still enabled.
    if (!enabled) npc->hideTip();
    npc->setEnabled(enabled);
}

void samerole::fields(Fields& field) { field("m_link", m_link); }

void samerole::step() {
    if (openDoor || gamePaused() || m_link.empty()) return;
    // Lights go out before the pairs are tested, so a pair that has come apart does not stay lit.
    putOutLights();
    openDoor = lightFittingPairs();
    if (openDoor) raiseExits();
}

bool samerole::lightFittingPairs() const {
    bool allFit = true;
    // Pairs overlap: numbers 3, 4, 6 light the first two tiles, then 4 and 6 fail. The loop still
    // goes on, so later pairs that fit light up as well. A single point forms no pair and passes.
    for (std::size_t index = 1; index < m_link.size(); ++index) {
        const Ref<lightstate> first = lightUnder(m_link[index - 1]), second = lightUnder(m_link[index]);
        if (first && second && second->m_id == first->m_id + 1) {
            first->show(true);
            second->show(true);
        } else {
            allFit = false;
        }
    }
    return allFit;
}

}  // namespace tamsel
