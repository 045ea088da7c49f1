/*
 * Moves cut-scene actors along x toward targetMovePos.x, one frame's share per call. A plain walk
 * is set up by walkActor and advanced by the actorMove without arguments until it arrives. A
 * scripted walk is a member function stored by beginWalk, run by stepScriptedWalk and cleared by
 * endWalk. These walks share the one target, so they cannot head for different places at once.
 */
#include "characters/duck.h"
#include "characters/npc.h"
#include "characters/rabbit.h"
#include "cutscenes/actor.h"
#include "cutscenes/cast.h"
#include "cutscenes/cutscene.h"
#include "cutscenes/ids.h"
#include "engine/runtime.h"
#include "heroine/player.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float walkSpeed = 1.f;  ///< Units per second, at a pace of 1.
constexpr float kHundredths = 100.f;

/// Anything else only slides along.
bool walksInStyle(const Node& actor) {
    return actor.get<player>() || actor.get<duck>() || actor.get<cinemaNpc>() || actor.get<rabbit>() ||
           actor.get<npclogic>();
}

void shiftDepth(Node& node, float by) { node.setZ(node.z() + by); }

}  // namespace

// Arrival takes effect over the next calls: one calls changeDir and shows idle, one more only
// shows idle, and the third clears m_cinemaHeroMove and lets the script go on.
void cinemaScene::fixHeroPosState() {
    enum { walking, turning, settling };
    player& her = *player::m_instance;
    switch (m_state) {
        case walking:
            if (stepTo(her.node(), 1.5f)) ++m_state;
            her.graphicsRoot->setFlipped(targetMovePos.x < her.node().x());
            return her.playAnimation(data::action_walk);
        case turning: her.changeDir(m_talkX); [[fallthrough]];
        case settling: ++m_state; return her.playAnimation(data::action_idle0);
        default: m_cinemaHeroMove = false; cinemaLogic();
    }
}

void cinemaScene::actorMove(int m_human, int dist) {
    attempt(true, [&] { walkActor(m_human, dist); });
}

void cinemaScene::walkActor(int m_human, int dist) {
    Node& walker = cast::require(m_human);
    m_moveObj = walker;
    // With x at 1.2, a dist of -50 gives a target of 0.7.
    targetMovePos.x = walker.x() + static_cast<float>(dist) / kHundredths;
    if (walksInStyle(walker)) {
        const bool limps = m_curcinemaId == CinemaConstant::CINEMA_CINEMAID_68 && walker.get<npclogic>();
        cast::faceToward(walker, targetMovePos.x);
        cast::setClip(walker, limps ? "walk2" : data::action_walk);
    }
    // Away from the edge, her arrow would lead through walls.
    if (const auto her = walker.get<player>()) her->hideTip();
    m_actorMoveState = true;

    const bool passesBehindNest = m_curcinemaId == CinemaConstant::CINEMA_CINEMAID_8 && m_human == cast::kMotherDuck;
    if (!passesBehindNest) return;
    for (const NodeRef& nest : engine::findAllByTag("bjlock")) shiftDepth(*nest, -0.5f);
    shiftDepth(walker, 0.6f);
}

void cinemaScene::actorMove() {
    if (!m_moveObj) {
        m_actorMoveState = false;
        return skip(true, "m_human id error!... (the walker is gone)");
    }
    const auto her = m_moveObj->get<player>();
    const float from = m_moveObj->x();
    const bool isThere = stepTo(*m_moveObj, 1.f);
    const bool pullsStrips = her && inSubScene(16, 0);
    // The map gets the opposite of her movement, in hundredths: a step from 1.00 to 1.02 passes
    // about -2.
    if (pullsStrips) her->linkMap((from - m_moveObj->x()) * kHundredths);
    if (!isThere) return;
    // Cleared before cinemaLogic, which may begin the next walk and set it again.
    m_actorMoveState = false;
    if (her) her->playAnimation(data::action_idle0);
    cinemaLogic();
}

void cinemaScene::beginWalk(WalkStep walk, float targetX) {
    m_scriptedWalk = walk;
    // Stays true until releaseFrame hands on, so that a walk which throws can tell skip whether
    // the script is still waiting for it.
    m_walkOwesFrame = true;
    m_state = 0;
    targetMovePos.x = targetX;
}

bool cinemaScene::stepScriptedWalk() {
    if (!m_scriptedWalk) return false;
    try {
        (this->*m_scriptedWalk)();
    } catch (const std::exception& error) {
        m_scriptedWalk = nullptr;
        skip(m_walkOwesFrame, error.what());
    }
    return true;
}

void cinemaScene::releaseFrame() {
    m_walkOwesFrame = false;
    cinemaLogic();
}

void cinemaScene::endWalk() {
    m_scriptedWalk = nullptr;
    releaseFrame();
}

bool cinemaScene::stepTo(Node& walker, float pace) const {
    // The least step would go on while time stands still.
    if (engine::frameTime() == 0.f) return false;
    const float x = approach(walker.x(), targetMovePos.x, walkSpeed * pace * engine::frameTime());
    walker.setX(x);
    return arrived(x, targetMovePos.x);
}

// All members head for the same targetMovePos.x. The first to arrive ends the call, so those after
// it are neither posed nor moved in that frame; an empty group gives false.
bool cinemaScene::stepGroup(std::span<const NodeRef> group, float pace, std::string_view clip) const {
    for (const NodeRef& member : group) {
        if (!clip.empty()) cast::setClip(*member, clip);
        if (stepTo(*member, pace)) return true;
    }
    return false;
}

bool cinemaScene::stepWithCompanion(float pace) const {
    const float from = m_moveObj->x();
    const bool isThere = stepTo(*m_moveObj, pace);
    cast::setClip(*m_moveObj, data::action_walk);
    if (m_commonObj) {
        // The companion moves by the distance the leader really covered, which keeps their gap
        // even when the last step is shorter.
        m_commonObj->setX(m_commonObj->x() + m_moveObj->x() - from);
        cast::setClip(*m_commonObj, data::action_walk);
    }
    return isThere;
}

}  // namespace tamsel
