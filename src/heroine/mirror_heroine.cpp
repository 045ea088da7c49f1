/*
 * Moves the rolling figure that replaces the heroine in a mirror and keeps its linked twin in
 * step. A figure is first settled on a floor by init or dropDown, then toWalk sets a target and
 * step rolls it there according to m_state. A figure outside the world only settles on the floor
 * beneath it; one inside also runs its state and then copies the result to its twin. The state
 * walkAction ends the stay: both figures shrink, and clearState brings the heroine back.
 */
#include "heroine/mirror_heroine.h"

#include <cmath>

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/motion.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/strip_tile.h"
#include "level/twins.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr float kSpinDegreesPerSecond = 100.f;
constexpr float kDropSeconds = 0.8f;
constexpr float kHandBackSeconds = 0.4f;
constexpr float kFullSizeHeight = 3.2f;  ///< Of a floor over its tile, where size follows height.

bool sizeFollowsHeight() { return inSubScene(28, 1); }
bool dropsAtFullSize() { return inSubScene(28, 0); }
bool floorsMayBeNested() { return onLevel(27); }

bool isMirrorFloor(const NodeRef& node) { return node && playerMirr::canMoveMap(node->tag()); }

Vec3 sizeOn(const Node& floor, float usualSize) {
    const NodeRef tile = floor.parent();
    // A floor 1.6 above its tile gives size 0.5, and one 3.2 above gives 1. A floor without a tile
    // keeps the usual size.
    const float size = sizeFollowsHeight() && tile ? (floor.y() - tile->y()) / kFullSizeHeight : usualSize;
    return {size, size, 1.f};
}

NodeRef tileOf(const Node& floor) {
    // A parent without a linkMap is taken for a nested piece, and the tile is then looked for one
    // level higher.
    const NodeRef parent = floor.parent();
    return floorsMayBeNested() && parent && !parent->get<linkMap>() ? parent->parent() : parent;
}

}  // namespace

bool playerMirr::canMoveMap(std::string_view tag) {
    return tag == data::tag_note || tag == "sysaction_movephy1" || tag == "sysaction_movephy2";
}

void playerMirr::fields(Fields& field) {
    field("graphicsRoot", graphicsRoot);
    field("m_animator", m_animator);
    field("direction", direction);
    field("walkSpeed", walkSpeed);
}

void playerMirr::start() {
    m_animator->onEvent.connect(this, [this](const FrameAnimator::Event& event) {
        // The next idle clip is drawn on an event of the current one; step then plays whatever
        // name is stored here.
        if (isIdleClip(event.clip)) m_curidleActionName = pickIdleClip();
        if (event.clip == data::action_unknow) m_state = PlayState::idle;
    });
}

void playerMirr::playAnimation(std::string_view animation) { m_animator->play(animation); }

void playerMirr::init() {
    NodeRef floor = engine::probe(node().position());
    for (Node* hit : engine::probeAll(node().position())) {
        // Where floors overlap, the one on the target point's layer wins over the plain probe's
        // hit, so the figure does not settle on the wrong strip.
        if (!isMirrorFloor(hit) || hit->layer() != game::m_instance->m_targetPointLayer) continue;
        floor = hit;
        break;
    }
    if (isMirrorFloor(floor)) {
        for (const NodeRef& copy : game::m_instance->m_mirrPlayer)
            if (copy) copy->setLocalScale(sizeOn(*floor, 1.f));
        settleOn(*floor, tileOf(*floor));
    }
    m_state = PlayState::idle;
}

void playerMirr::settleOn(const Node& floor, const NodeRef& tile) {
    node().setPosition({node().x(), floor.y(), floor.z()});
    node().setLayer(floor.layer());
    node().setParent(tile);
    // This layer is what step and walkControl compare with to tell the figure's own strip from one
    // that was slid under it.
    m_lastLayer = floor.layer();
}

void playerMirr::dropDown(float dist, Node& road) {
    node().setLocalScale(sizeOn(road, dropsAtFullSize() ? 1.f : 0.5f));
    tween().moveY(dist, kDropSeconds).ease(Ease::linear).then(this, [this, floor = NodeRef(road)] {
        // A figure whose fall ends outside the world neither settles nor releases the input lock;
        // that is left to the one in view.
        if (!Ctools::inWorld(node().position())) return;
        m_state = PlayState::idle;
        game::m_instance->m_sysAction = false;
        settleOn(*floor, floor->parent());
    });
}

void playerMirr::toWalk(Vec2 targetpos) {
    m_targetPos = {game::m_instance->getMainCamera()->screenToWorld(targetpos), 0.f};
    m_walkDir = m_targetPos.x < node().x() ? WalkDir::left : WalkDir::right;
    // Each new walk must pass the check for a strange strip again before its first step.
    m_walkBegun = false;
    setState(PlayState::walk);
}

void playerMirr::setState(PlayState state) {
    // Leaving toGetProp for another state drops the pending callback, so a use that was broken off
    // cannot fire later.
    if (m_state == PlayState::toGetProp && state != m_state) game::m_instance->OnGetPropEventCallBack = {};
    m_state = state;
    if (state != PlayState::walkAction) return;

    const auto& pair = game::m_instance->m_mirrPlayer;
    engine::tween(*pair[1]).scaleX(0.f, kHandBackSeconds);
    // Only one of the two tweens carries the callback, so the heroine is brought back once.
    engine::tween(*pair[0]).scaleX(0.f, kHandBackSeconds).then(this, &playerMirr::clearState);
}

void playerMirr::clearState() {
    game& level = *game::m_instance;
    for (const NodeRef& copy : level.m_mirrPlayer) {
        copy->setLocalScale(Vec3(1.f));
        // The figures leave their strips before they are put away, or a later move of a strip
        // could carry them along.
        copy->setParent(level.node().parent());
        copy->setPosition(kOutOfSight);
    }
    level.m_showMirrPlayer = false;

    Node& heroine = player::m_instance->node();
    heroine.setPosition({targetCommonPos, 0.f});
    heroine.setActive(true);
    engine::tween(heroine).scaleX(1.f, kHandBackSeconds);
}

void playerMirr::step() {
    if (game::m_instance->m_gamePause) return;
    if (game::m_instance->m_dragMap) {
        // A drag breaks off the walk. The flag outlasts the drag and is cleared only when a walk
        // reaches its target.
        setState(PlayState::idle);
        m_useDrag = true;
    }
    const bool onScreen = Ctools::inWorld(node().position());
    const NodeRef floor = engine::probe(node().position());
    // In view, the figure follows only a floor on its remembered layer, so a strip slid over it
    // does not take it along. Out of view, any mirror floor will do.
    if (isMirrorFloor(floor) && (!onScreen || floor->layer() == m_lastLayer)) settleOn(*floor, tileOf(*floor));
    if (!onScreen) return;

    switch (m_state) {
        case PlayState::idle: playAnimation(m_curidleActionName); break;
        case PlayState::walk: walkControl(); break;
        case PlayState::unknow: playAnimation(data::action_unknow); break;
        case PlayState::walkActionDelivery:
            if (rollToTarget(kArrivalDistance)) setState(PlayState::walkAction);
            break;
        case PlayState::toGetProp:
            if (!rollToTarget(stride())) break;
            // Assigned directly because setState would clear the pending callback just before
            // toUseProp is called.
            m_state = PlayState::idle;
            game::m_instance->toUseProp();
            break;
        default: break;
    }
    updataLinkData();
}

void playerMirr::walkControl() {
    const float heading = m_walkDir == WalkDir::right ? 1.f : -1.f;
    playAnimation(data::action_walk);
    spin(heading);

    // Only a walk that starts on a strip slid under it since it last stood still is refused. Once under way, it
    // rolls on from one strip's glass to the next, or it would stop at the first seam after any drag, for good.
    const NodeRef own = engine::probe(node().position());
    const bool onStrangeStrip = !m_walkBegun && m_useDrag && own && own->layer() != m_lastLayer;
    // The floor is probed five strides ahead, so the figure stops before the edge. At speed 2 and
    // a step of 0.02 s that is 0.2 units.
    if (onStrangeStrip || !isMirrorFloor(engine::probe({node().x() + heading * stride() * 5.f, node().y()}))) {
        m_state = PlayState::unknow;
        return;
    }
    m_walkBegun = true;
    // Without this, step would refuse to settle the figure on the strip that it has just rolled
    // onto.
    if (isMirrorFloor(own)) m_lastLayer = own->layer();
    const float x = approach(node().x(), m_targetPos.x, stride());
    node().setX(x);
    if (arrived(x, m_targetPos.x)) {
        m_state = PlayState::idle;
        m_useDrag = false;
    }
}

/// One step without regard to floors. Returns true instead when that step would end within `closeEnough`.
bool playerMirr::rollToTarget(float closeEnough) {
    spin(m_targetPos.x < node().x() ? -1.f : 1.f);
    const float x = approach(node().x(), m_targetPos.x, stride());
    // The distance is measured after the step, but the step is not taken. With a stride and limit
    // of 0.04 and 0.07 to go, 0.03 would remain, so this returns true and x stays as it was.
    if (std::abs(x - m_targetPos.x) <= closeEnough) return true;
    playAnimation(data::action_walk);
    node().setX(x);
    return false;
}

void playerMirr::spin(float heading) {
    Node& ball = m_animator->node();
    // The turn depends on time and not on distance: at 0.02 s a frame it is 2 degrees about
    // `direction`, reversed when heading left.
    ball.setLocalRotation(ball.localRotation() + direction * (heading * kSpinDegreesPerSecond * engine::frameTime()));
}

void playerMirr::updataLinkData() {
    if (!m_link) return;
    m_link->node().setPosition({pushedTwinX(node().x()), node().y(), node().z()});
    m_link->node().setLocalScale(node().localScale());
    m_link->graphicsRoot->setRotation(graphicsRoot->rotation());
    m_link->m_curidleActionName = m_curidleActionName;
    m_link->playAnimation(m_curidleActionName);
    m_link->m_state = m_state;
    m_link->m_targetPos = m_targetPos;
    m_link->m_useDrag = m_useDrag;
    m_link->m_walkBegun = m_walkBegun;
}

}  // namespace tamsel
