// The heroine's tick: what holds her, the ground under her, and the controller of her state.

#include <fmt/core.h>

#include <algorithm>

#include "cutscenes/cutscene.h"
#include "cutscenes/ids.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "heroine/ladder.h"
#include "heroine/motion.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/lifts.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kWorldBottom = -10.8f;
constexpr float kOpeningZ = -5.f;  ///< In front of the veils of the opening.
constexpr float kInFrontOfFloor = 0.1f;

bool cutsceneRuns() { return Utils::m_instance->m_cinemaState && cinemaScene::m_instance; }

bool stripsAreSwapping() { return onLevel(31) && game::m_instance->m_changeMapLayer; }

/// On this level she climbs down faster than linked strips would follow at her walking pace.
float climbDownTakeoverRate() { return inSubScene(16, 1) ? 3.f : 1.f; }

}  // namespace

// The order matters. A hold ends the tick before anything moves her, findGround sets the
// m_isGrounded that the death test and limitFall read, and the controller of her state runs after
// both.
void player::step() {
    if (Utils::m_instance->m_showSleepAction) playAnimation(data::action_cinemaSleep);
    if (isHeld()) {
        m_rigidbody->holdThisTick();
        return;
    }
    leaveInterruptedClip();
    findGround();
    // The isDead test keeps her from entering the died state anew on each tick below the bottom.
    if (!m_isGrounded && !isDead() && node().y() < kWorldBottom) setState(PlayState::died);
    // While she has a floor during a swap, the rest of the tick is skipped, so no controller moves
    // her and lastPos stays as it was.
    if (stripsAreSwapping() && rideStripSwap()) return;
    catchByStealthEnemy();
    m_commDir = graphicsRoot->flipped() ? WalkDir::left : WalkDir::right;
    limitFall();
    runState();
    // standOn goes back to this height and depth on the next tick if she walks onto a slope.
    lastPos = node().position();
}

// More than a query: the opening also moves her in depth, and a drag runs waitOutDrag. A pause or
// a replay is tested first and has no such effects.
bool player::isHeld() {
    if (game::m_instance->m_gamePause || Utils::m_instance->m_rePlayGame) return true;
    if (cutsceneRuns()) {
        if (CinemaConstant::isOpening(cinemaScene::m_instance->m_curcinemaId)) node().setZ(kOpeningZ);
        return true;
    }
    if (!game::m_instance->m_dragMap) return false;
    waitOutDrag();
    return true;
}

// Being caught ends the drag, so that it no longer holds her on the next tick and her new state
// can run. A walk is broken off to idle, and a few standing states keep their clip going.
void player::waitOutDrag() {
    if (catchByStealthEnemy()) game::m_instance->m_dragMap = false;
    if (m_state == PlayState::walk) m_state = PlayState::idle;
    switch (m_state) {
        case PlayState::idle: playAnimation(m_curidleActionName); break;
        case PlayState::unknow: playAnimation(data::action_unknow); break;
        case PlayState::roadside: playAnimation(data::action_blance); break;
        case PlayState::squat: playAnimation(data::action_squat); break;
        default: break;
    }
}

/// These states start their clip once and wait for its event, which never comes if a cut-scene played another.
void player::leaveInterruptedClip() {
    const auto lost = [this](PlayState state, std::string_view clip) {
        return m_state == state && !m_animator->isPlaying(clip);
    };
    // climbup has two clips, so it counts as interrupted only when neither of them is playing.
    if ((lost(PlayState::climbup, data::action_climbup) && lost(PlayState::climbup, data::action_tojump)) ||
        lost(PlayState::climbdown, data::action_climbdown) || lost(PlayState::tuidaoEnd, data::action_tuidaoZEnd))
        setState(PlayState::idle);
}

// Squatting, jumping and climbing up keep the m_isGrounded of an earlier tick; the other states
// probe afresh.
void player::findGround() {
    switch (m_state) {
        case PlayState::climbup: node().setZ(0.f); break;
        case PlayState::squat:
        case PlayState::jump:
        case PlayState::jumpDown: break;
        default: m_isGrounded = judgeYByTile();
    }
}

// Returns whether something carries her. A floor also places her on it, while an enemy only counts
// as ground and leaves her position alone. Otherwise she is airborne: road, layer and plate are
// cleared and gravity is switched on. In walk_slope a floor hit is treated as airborne too,
// because slopes set her height themselves; slopeControl switches gravity off again later in the
// same tick.
bool player::judgeYByTile() {
    m_hitWaterObj = {};
    const NodeRef hit = engine::probe(node().position());
    if (isFloor(hit) && m_state != PlayState::walk_slope) {
        standOn(*hit);
        return true;
    }
    if (isTagged(hit, data::tag_enemy)) return true;

    m_hitRoad = {};
    m_standMapLayerId = -1;
    m_rigidbody->gravity = true;
    if (m_curUpDownSwitch) m_curUpDownSwitch->clearHitState();
    return false;
}

void player::standOn(Node& floor) {
    holdStill();
    // A smaller z is nearer to the viewer, so she is drawn in front of the floor.
    node().setPosition({node().x(), floor.y(), floor.z() - kInFrontOfFloor});
    m_standMapLayerId = floor.layer();
    m_hitRoad = m_hitMoveRoad = floor;
    if (m_state == PlayState::walk && isSlopeFloor(floor)) {
        // The line above gave her the y of the tilted floor's own position, which is not the
        // surface height at her x. Last tick's height is put back before enterSlope works out the
        // right one.
        node().setPosition({node().x(), lastPos.y, lastPos.z});
        enterSlope(floor);
        return;
    }
    if (m_bodyState == PlayerBodyState::big) pressPlate();
    const NodeRef tile = floor.parent();
    if (tile && tile->name() == "pontoonBridge" && mapData::inMode(GameMode::moveUpWater)) m_hitWaterObj = floor;
}

// Stepping from a plate onto plain floor releases it here; losing the floor altogether releases it
// in judgeYByTile.
void player::pressPlate() {
    if (const Ref<updownSwitch> plate = carrierOf<updownSwitch>(m_hitRoad)) {
        if (!m_curUpDownSwitch) m_curUpDownSwitch = plate;
        m_curUpDownSwitch->setHitState();
    } else if (m_curUpDownSwitch) {
        m_curUpDownSwitch->clearHitState();
    }
}

/// Keeps her on the floor that is not being swapped. Returns whether she has any floor.
bool player::rideStripSwap() {
    const NodeRef swapped =
        game::m_instance->layer_map->find(fmt::format("data/0/map{}", mapData::m_instance->m_musicCount));
    bool onFloor = false;
    float y = 0.f;
    // Several strips can overlap at her position, so all hits are looked at. The last road outside
    // the swapped layer sets her height.
    for (const Node* hit : engine::probeAll(node().position())) {
        if (!hit->hasTag(data::tag_road)) continue;
        onFloor = true;
        if (!swapped || hit->layer() != swapped->layer()) y = hit->y();
    }
    // Without a floor the caller goes on with the normal tick, in which she can fall.
    if (!onFloor) return false;

    m_rigidbody->speedY = 0.f;
    setState(PlayState::idle);
    playAnimation(data::action_idle0);
    node().setY(y);
    return true;
}

// Works only in two game modes, and not while she squats or is already dead. Returns true only on
// the tick in which she is caught.
bool player::catchByStealthEnemy() {
    if (!mapData::inMode(GameMode::qianxing) && !mapData::inMode(GameMode::flipBook)) return false;
    if (m_state == PlayState::died || m_state == PlayState::squat) return false;
    // On the ground the probe is raised by half the road collider's height; in the air it lies 0.1
    // below her.
    if (!isTagged(probeAbove(m_isGrounded ? data::roadBoxColHalfH : -0.1f), data::tag_enemy)) return false;

    // All enemy colliders go off, not just the one that caught her. Left on, they would still be
    // hit by probes, and judgeYByTile takes an enemy for ground.
    for (const auto& sight : engine::componentsByTag<engine::PolygonCollider>(data::tag_enemy))
        sight->setEnabled(false);
    setState(PlayState::died);
    return true;
}

// Keeps the speed between -m_fallSpeed and 0, so there is no upward speed: with a limit of 6, -9
// becomes -6 and 2 becomes 0. On the ground or squatting it is 0.
void player::limitFall() {
    const bool falls = !m_isGrounded && m_state != PlayState::squat;
    m_rigidbody->speedY = falls ? std::clamp(m_rigidbody->speedY, -m_fallSpeed, 0.f) : 0.f;
}

// A state without a case does nothing here. Climbing down passes a full stride, or three on one
// sub-scene; climbing up passes a third of walkSpeed per second.
void player::runState() {
    switch (m_state) {
        case PlayState::idle: idleControl(); break;
        case PlayState::walk: walkControl(); break;
        case PlayState::died: deathControl(); break;
        case PlayState::unknow: playAnimation(data::action_unknow); break;
        case PlayState::climbdown:
            m_rigidbody->gravity = false;
            otherStateFixLinkMapModePos(stride() * climbDownTakeoverRate());
            break;
        case PlayState::climbup: otherStateFixLinkMapModePos(walkSpeed / 3.f * getdeltaTime()); break;
        case PlayState::fall: fallControl(); break;
        case PlayState::walkAction: edgeWalkControl(); break;
        case PlayState::unlock: playAnimation(data::action_kaisuo); break;
        case PlayState::roadside: playAnimation(data::action_blance); break;
        case PlayState::climpLadder: ladderControl(); break;
        case PlayState::toClimpLadder: playAnimation(data::action_toClimbLadder); break;
        case PlayState::walkActionToLadder: walkToLadder(); break;
        case PlayState::walkActionDelivery: deliveryControl(); break;
        case PlayState::walk_slope: slopeControl(); break;
        case PlayState::indoor: doorControl(); break;
        case PlayState::getProp: playAnimation(data::action_getProp); break;
        case PlayState::toGetProp: approachControl(); break;
        case PlayState::yun: knockBackControl(); break;
        case PlayState::jump:
        case PlayState::jumpDown: jumpControl(); break;
        default: break;
    }
}

void player::idleControl() {
    // m_cinemaState can be set while no cut-scene object exists. isHeld lets that tick through, so
    // the clip must be left alone here.
    if (Utils::m_instance->m_cinemaState) return;
    playAnimation(m_isGrounded ? m_curidleActionName : data::action_fall);
    if (const NodeRef floor = probeAbove(0.f); isFloor(floor)) m_hitLayerId = floor->layer();
    offerLadders();
}

// Looks for a ladder once above and once below her, just short of a full road collider's height
// away. Both directions can be offered in the same tick.
void player::offerLadders() const {
    constexpr float kPastFloor = data::roadBoxColH - 0.1f;
    const auto offer = [](const NodeRef& hit, TipType climb) {
        if (!isTagged(hit, data::tag_ladder)) return;
        if (const Ref<ladder> found = hit->get<ladder>()) found->showLadderSwitch(climb);
    };
    offer(probeAbove(kPastFloor), TipType::climbLadderUp);
    offer(probeAbove(-kPastFloor), TipType::climbLadderDown);
}

NodeRef player::probeAbove(float height) const { return engine::probe({node().x(), node().y() + height}); }

}  // namespace tamsel
