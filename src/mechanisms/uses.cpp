/*
 * Holds the small steps that switches, doors and teleporters share: the input lock, the heroine's
 * reactions, props, doors, winning and the lookup of child nodes. State lives in the game and
 * player singletons, so a call here takes effect for every mechanism at once. The lookups of
 * bodies, sprites and skeletons accept missing nodes, while most of the heroine's steps need her
 * to exist.
 */
#include "mechanisms/uses.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/strips.h"
#include "mechanisms/groups.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr int kSubSceneCount = 4;
constexpr float kWinDelay = 0.5f;

}  // namespace

void lockInput() { game::m_instance->m_sysAction = true; }

void unlockInput() { game::m_instance->m_sysAction = false; }

void puzzleHeroine() { player::m_instance->setState(PlayState::unknow); }

void stillHeroine() {
    player::m_instance->playAnimation(data::action_idle0);
    player::m_instance->setState(PlayState::idle);
}

bool heroineIsAfoot() {
    // The one heroine step here that may run before she exists; it then returns false.
    const Ref<player> heroine = player::m_instance;
    return heroine && (heroine->m_state == PlayState::idle || heroine->m_state == PlayState::walk);
}

void pointAtHeroine(Node& pointer, float leastDegrees) {
    const Vec2 heroine = pointer.toLocal(player::m_instance->node().position());
    // With x before y, the angle is measured clockwise from the pointer's own up direction: a
    // heroine at local (1, 0) gives 90 and at (0, 1) gives 0. The turn is negated because positive
    // rotation runs anticlockwise.
    const float clockwise = std::atan2(heroine.x, heroine.y) * engine::kDegreesPerRadian;
    if (std::isnan(clockwise)) return engine::logError("dot有问题");
    if (std::abs(clockwise) >= leastDegrees) pointer.rotate(-clockwise);
}

bool askForProp(propKeyType kind) {
    if (game::m_instance->carries(kind)) return true;
    puzzleHeroine();
    return false;
}

bool takeProp(propKeyType kind) {
    if (!askForProp(kind)) return false;
    game::m_instance->delPropKey(kind);
    return true;
}

bool enterSubScene(int subScene) {
    // Valid numbers are 0 to 3. A refusal also releases the input lock, in case the caller took it
    // before the door was tried; otherwise she could not act again.
    if (subScene < 0 || subScene >= kSubSceneCount) {
        engine::logError(fmt::format("a door leads to sub-scene {}, which cannot exist", subScene));
        unlockInput();
        puzzleHeroine();
        return false;
    }
    // The lock is still held on return, while the change of world is under way.
    lockInput();
    player::m_instance->setState(PlayState::indoor);
    game::m_instance->toChangeWorld(subScene);
    return true;
}

void winLevel() {
    // The flag and her state change at once; only the game state is given the delay.
    game::m_instance->m_showGameResult = true;
    player::m_instance->setState(PlayState::win);
    game::m_instance->setGameState(GameState::game_win, kWinDelay);
}

NodeRef bodyOf(const Node& object) {
    const NodeRef body = object.find("data");
    return body ? body : object.find("Graphics");
}

void showSprite(const NodeRef& picture, int id) {
    if (const Ref<Sprite> sprite = picture ? picture->get<Sprite>() : nullptr) sprite->setSpriteId(id);
}

Ref<Skeleton> puppetAt(const Node& parent, std::string_view path) {
    const NodeRef child = parent.find(path);
    return child ? child->get<Skeleton>() : Ref<Skeleton>{};
}

void playOnce(const Node& parent, std::string_view path, std::string_view clip) {
    if (const Ref<Skeleton> puppet = puppetAt(parent, path)) puppet->play(clip, false);
}

bool showsThrough(const Node& owner, const NodeRef& window, float slack) {
    // Hits with a negative parent layer are ignored. For an owner on layer 3 and a window on layer
    // 1, a hit on layer 2 blocks the view, while hits on 1, 3 or 4 do not. The window must not be
    // null.
    for (const Node* hit : engine::probeAll(coverPoint(owner))) {
        const int layer = parentLayer(*hit);
        if (layer >= 0 && layer < owner.layer() && layer != window->layer()) return false;
    }
    // Any window of the group will do if it is on screen. With a slack of 0.24 and the owner at x
    // 1, a window at 1.2 lines up and one at 1.3 does not.
    const std::vector<NodeRef> windows = groupOf(window);
    return std::any_of(windows.begin(), windows.end(), [&](const NodeRef& each) {
        return Ctools::inWorld(each->position()) && std::abs(each->x() - owner.x()) <= slack;
    });
}

}  // namespace tamsel
