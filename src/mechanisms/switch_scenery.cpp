/*
 * Turns, folds and opens parts of the level: gates, strips, eyes, roads, panels and curtains.
 * Several handlers flip the group's icons first and then take the direction from the new
 * `m_isOpen`, so that order must stay. Roads, panels and curtains lock input as they set off; for
 * roads and curtains the end of the tween made here releases it. Reversing a strip changes the
 * direction lists in `mapData` and not the strip itself.
 */
#include <algorithm>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/panel.h"
#include "mechanisms/groups.h"
#include "mechanisms/lifts.h"
#include "mechanisms/switch.h"
#include "mechanisms/uses.h"
#include "mechanisms/world_door.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr float kNoteTurnDegrees = 60.f, kNoteTurnSeconds = 0.3f;
constexpr float kRoadTurnSeconds = 0.5f;
constexpr float kCurtainSeconds = 0.8f, kBackdropSeconds = 0.6f;
constexpr float kGatheredCurtainWidth = 0.1f, kDrawnCurtainWidth = 1.04f;
constexpr float kGatheredFoldDegrees = 70.f;

/// Reverses one of the linked strips, and the platforms that follow the heroine on it.
void reverseLink(const NodeRef& strip, const std::vector<NodeRef>& strips, std::vector<bool>& directions) {
    // The two lists run in parallel, and the shorter one sets the limit. A null strip matches
    // nothing. Followers belong to the strip whose layer they share, and they turn round with it.
    for (std::size_t index = 0; index < std::min(strips.size(), directions.size()); ++index) {
        if (!strip || strips[index] != strip) continue;
        directions[index].flip();
        for (const auto& follower : engine::componentsByTag<followPlayMovePhy>("followMovePhy"))
            if (follower->node().layer() == strip->layer()) follower->changeDir();
    }
}

void drawCurtain(Component& owner, Node& curtain, bool open) {
    lockInput();
    // The barrier changes at once, not when the curtain arrives: she can pass as soon as it starts
    // to open and is stopped as soon as it starts to close.
    if (const NodeRef rail = curtain.parent())
        if (const Ref<BoxCollider> barrier = rail->get<BoxCollider>()) barrier->setEnabled(!open);
    engine::tween(curtain)
        .scaleX(open ? kGatheredCurtainWidth : kDrawnCurtainWidth, kCurtainSeconds)
        .then(&owner, unlockInput);
    for (const NodeRef& fold : curtain.children())
        engine::tween(*fold).rotateLocalTo({0.f, open ? kGatheredFoldDegrees : 0.f, 0.f}, kCurtainSeconds);
}

}  // namespace

void switchlogic::swingDoors() {
    for (const auto& gate : groupOf<doorSwitch>(otherLinkEff)) gate->changState();
    toggleGroup();
}

void switchlogic::reverseStrip() {
    mapData& map = *mapData::m_instance;
    const bool reversesEveryStrip = inSubScene(23, 3);
    if (reversesEveryStrip)
        map.linkMapModeSameDir.flip();
    else if (currentSubScene() == 0)
        reverseLink(otherLinkEff, map.mode_linkMapS, map.linkMapModeSameDir);
    else if (currentSubScene() == 1)
        reverseLink(otherLinkEff, map.mode_linkMapS_world2, map.linkMapModeSameDir_world2);
    else if (currentSubScene() == 2)
        reverseLink(otherLinkEff, map.mode_linkMapS_world3, map.linkMapModeSameDir_world3);
    toggleGroup();
    // Runs after the directions and the switch states have changed.
    map.initPointMode();

    const bool notesTurnWithIt = inSubScene(19, 0);
    if (notesTurnWithIt)
        for (const NodeRef& note : engine::findAllByTag(data::tag_note))
            engine::tween(*note).rotateBy({0.f, 0.f, kNoteTurnDegrees}, kNoteTurnSeconds);
    m_tip.hide();
}

void switchlogic::blinkEyes() {
    flipGroupIcons();
    // A switch that was closed has just become open by the flip, so its first use plays `guanbi`
    // and the second `open`.
    for (const auto& eye : groupOf<Skeleton>(otherLinkEff)) eye->play(m_isOpen ? "guanbi" : "open", false);
}

void switchlogic::turnRoads() {
    for (const NodeRef& road : targets()) {
        const NodeRef pivot = road->parent();
        const NodeRef turntable = pivot ? pivot->find("rotaRoad") : NodeRef{};
        if (!turntable) continue;
        lockInput();
        // The turntable still stands at -90 degrees from the last use. Reset before the road is
        // attached, it has a full quarter turn to make again, and the reset does not swing the
        // road.
        turntable->setRotation(engine::identityRotation);
        road->setParent(turntable);
        engine::tween(*turntable).rotateTo({0.f, 0.f, -90.f}, kRoadTurnSeconds).then(this, [road, pivot] {
            unlockInput();
            // The road returns to its pivot so that the next use finds the turntable through the
            // parent again.
            road->setParent(pivot);
        });
    }
    flipGroupIcons();
}

void switchlogic::turnPanels() {
    flipGroupIcons();
    for (const auto& panel : componentsOf<changeMap>(targets())) {
        lockInput();
        // The panel gets the state after the flip, so successive uses turn it in alternate
        // directions.
        panel->toRotate(m_isOpen);
    }
}

void switchlogic::drawCurtains() {
    flipGroupIcons();
    for (const NodeRef& curtain : targets()) drawCurtain(*this, *curtain, m_isOpen);
    // Curtains without a second link end here; the others also invert `m_finishSmallGame1` on each
    // use.
    if (!otherLinkEff_2) return;
    game::m_instance->m_finishSmallGame1 = !game::m_instance->m_finishSmallGame1;
    for (const NodeRef& piece : groupOf(otherLinkEff_2))
        if (const NodeRef backdrop = piece->find("bj"))
            engine::tween(*backdrop).scaleX(m_isOpen ? 0.f : 1.f, kBackdropSeconds);
}

}  // namespace tamsel
