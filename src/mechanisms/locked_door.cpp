/*
 * Keeps the shared count of locked doors and begins the unlocking when the heroine stands at one.
 * A door adds itself to the count in start() and leaves it in showOpenLoceAction(). In between,
 * step() just records the door's tag and changes her state; the opening itself needs that later
 * call.
 */
#include "mechanisms/locked_door.h"

#include <algorithm>

#include "engine/collider.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/uses.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr Vec3 kFolded{0.f, 1.f, 1.f};
constexpr float kUnfoldSeconds = 0.5f;
constexpr Vec2 kReach{0.3f, 0.1f};

bool hasDoorTag(const Node* node) {
    for (int number = 0; number < data::doorMaxCount; ++number)
        if (node->hasTag("door" + std::to_string(number))) return true;
    return false;
}

}  // namespace

void door::start() {
    ++game::m_instance->m_doorCoutn;
    // A door that begins hidden has already been counted above.
    if (mapData::m_instance && mapData::m_instance->m_systemAction_hideDoors) setUsable(false);
}

void door::show(bool show) {
    Node& leaf = node().at("doorback");
    // A leaf at full width is not folded, so there is nothing to unfold.
    if (leaf.localScale().x == 1.f) return;
    setUsable(show);
    engine::tween(leaf).scaleX(1.f, kUnfoldSeconds);
}

void door::setUsable(bool usable) {
    setEnabled(usable);
    node().get<BoxCollider>()->setEnabled(usable);
    Node& leaf = node().at("doorback");
    // Folded for either value, so the tween in show() starts from no width.
    leaf.setLocalScale(kFolded);
    leaf.setActive(usable);
}

void door::showOpenLoceAction(float actionTime) {
    // Ends the checks in step(). The count falls at once, not after the fade, so this must be
    // called once for each door.
    m_isopen = true;
    Node& doorway = node().at("icon");
    doorway.setActive(true);
    Sprite& picture = *doorway.get<Sprite>();
    picture.color = engine::kWhite.withAlpha(0.f);
    engine::tweenColor(picture, engine::kWhite, actionTime);
    --game::m_instance->m_doorCoutn;
    node().get<BoxCollider>()->setEnabled(false);
}

bool door::heroineIsAtIt() const {
    return heroineIsAfoot() &&
           Ctools::OnColliderHit(node().position(), player::m_instance->node().position(), kReach.x, kReach.y);
}

void door::step() {
    if (m_isopen || game::m_instance->isGamePause() || !heroineIsAtIt()) return;
    const engine::Hits hits = engine::probeAll(node().position());
    if (std::none_of(hits.begin(), hits.end(), hasDoorTag)) return;
    // Written before the state changes, so the tag is in place when the unlocking begins.
    game::m_instance->m_curOpenDoorTagId = node().tag();
    player::m_instance->setState(PlayState::unlock);
}

}  // namespace tamsel
