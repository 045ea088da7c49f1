#pragma once

#include <string>
#include <string_view>

#include "heroine/play_state.h"
#include "shell/data.h"

namespace engine {
class Hits;
}

namespace tamsel {

class updownSwitch;

/// The heroine: a state machine that finds its way by probing the world just ahead of her feet.
class player final : public Component {
public:
    static constexpr engine::StepOrder kStepOrder = engine::StepOrder::first;
    static constexpr float offsetHeroW = 0.64f;  ///< Her margin at the edges of the screen.

    static inline Ref<player> m_instance;

    NodeRef graphicsRoot;  ///< Flipped while she faces left; its scale is her size.
    Ref<FrameAnimator> m_animator;
    Ref<Renderer> m_heroSprite;
    float walkSpeed = 2.f;     ///< Units per second.
    float m_fallSpeed = 10.f;  ///< The most she reaches, in units per second.
    float m_bodyW = 0.32f;     ///< Half her width.

    PlayState m_state = PlayState::idle;
    PlayerBodyState m_bodyState = PlayerBodyState::normal;
    PlayTipState m_tipState = PlayTipState::none;
    bool m_showWalkAction = false;  ///< The edge arrow is on offer, and most other tips give way to it.

    Vec2 targetMovePos{};
    Vec2 targetCommonPos{};             ///< Where a teleporter puts her out.
    WalkDir m_walkDir = WalkDir::left;  ///< Of her current or last move.
    WalkDir m_commDir = WalkDir::left;  ///< The way she faces.

    bool m_isGrounded = false;
    int m_standMapLayerId = -1;  ///< -1 in the air.
    int m_hitLayerId = 0;        ///< Of the last floor or ladder that she stood, walked or climbed on.
    NodeRef m_hitRoad;           ///< Empty in the air.
    NodeRef m_hitMoveRoad;       ///< Kept in the air.
    NodeRef m_hitWaterObj;       ///< The pontoon floor under her.

    /// Runs the state's entry action. Ignored once she has died.
    void setState(PlayState state);
    void setBodyState(PlayerBodyState state);
    void changeDir(float tarPosX);
    void setIdleDir(WalkDir dir);
    void playAnimation(std::string_view animation);
    /// Whether enemies and rocks can catch her.
    bool isCanFight() const { return m_state != PlayState::climbup || m_climbUpCanFight; }
    Vec3 getHeadPointPos() const;
    static constexpr float getdeltaTime() { return data::m_deltaTime; }

    /// `targetpos` is a screen point.
    void toWalk(Vec2 targetpos);
    void toClimbLadder(TipType value, float targetPosX);
    /// Where the next `yun` slides her to.
    void setActionPos(Vec2 pos);

    /// Offers the edge arrow, if she stands at an edge of the screen and the floor goes on beyond it.
    void showTip();
    void hideTip();

    /// Moves whatever is coupled to her steps. `value` is minus her step, in hundredths of a unit.
    void linkMap(float value);

    void fields(Fields& field) override;
    void wake() override;
    void start() override;
    void step() override;

private:
    // player.cpp
    void enterState();
    void face(bool left);
    float heading() const { return m_walkDir == WalkDir::right ? 1.f : -1.f; }
    float stride() const { return walkSpeed * getdeltaTime(); }
    float strideTowards(float x) const;
    bool walkStraightTo(float x);
    void shift(Vec2 by);
    void holdStill();
    bool isDead() const { return m_state == PlayState::died || m_state == PlayState::diedEnd; }

    // stepping.cpp
    bool isHeld();
    void waitOutDrag();
    void leaveInterruptedClip();
    void findGround();
    bool rideStripSwap();
    bool catchByStealthEnemy();
    void limitFall();
    void runState();
    void idleControl();
    void offerLadders() const;
    NodeRef probeAbove(float height) const;
    bool judgeYByTile();
    void standOn(Node& floor);
    void pressPlate();

    // walking.cpp
    void walkControl();
    float lookAhead() const { return walkSpeed * 5.f * getdeltaTime(); }
    Vec2 ahead(float height) const;
    void meetFloor(const Node& own, const Node& front);
    void meetBlock(const Node& own, Node& block);
    bool tryClimbUp(const Node& own, const NodeRef& block);
    void stepOffLedge();
    void climbDown();
    void takeStep();
    void arrive();
    void stopWalking();
    bool planDetour(const Node& wall);
    float highestStep() const;
    bool canClimpUp(const Node& curhit, const Node& lasthit, const engine::Hits& curhitsTopPoint) const;
    static bool canClimpDown(const Node& curhit, const engine::Hits& curhitsTopPoint);

    // slopes.cpp
    void enterSlope(const Node& floor);
    void resetSlopePos(const Node& curSlope);
    void slopeControl();
    void strideAlong(const Node& slope);

    // screen_edge.cpp
    void enterEdgeWalk();
    void edgeWalkControl();
    bool floorRunsOffScreen() const;
    void shrinkArrow();

    // coupling.cpp
    void linkStepTo(float x);
    void walkCoupledTo(float x);
    void stopExactlyAtTarget();
    void otherStateFixLinkMapModePos(float sppp);

    // climbing.cpp
    void enterClimbUp();
    void finishClimbUp();
    void climpActionEnd();
    void enterClimbDown();
    void finishClimbDown();
    void enterJump(float rise);
    void jumpControl();
    void fallControl();
    void drown();
    void resumeWalk();
    void walkToLadder();
    void mountLadder();
    void ladderControl();

    // actions.cpp
    void AnimationEventDelegate(std::string_view clip, std::string_view text);
    void finishClip(std::string_view clip);
    void finishReach();
    void finishUnlock();
    void deathControl();
    void finishDying();
    void enterKnockBack();
    void knockBackControl();
    void finishKnockBack();
    void approachControl();
    void reachObject(float lastStepX);
    void deliveryControl();
    void deliveryActionCloseEnd();
    void deliveryActionOpenEnd();
    void doorControl();

    Ref<Body> m_rigidbody;
    NodeRef m_bodyHObj;
    Ref<updownSwitch> m_curUpDownSwitch;
    std::string m_curidleActionName{data::action_idle0};
    int m_commonState = 0;  ///< The stage of a state that has several.
    Vec3 lastPos{};         ///< At the end of her last full step.

    Vec2 m_taggetTPoint{};           ///< The tapped point, or the height that a ladder climb aims for.
    bool m_firstMoveStart = false;   ///< She is on a detour to a step,
    float m_lastMovePosX = 0.f;      ///< and will turn back to this x.
    float m_commonOffsetPosX = 0.f;  ///< How far from the edge she began to walk off the screen.
    Vec2 m_climbLadderPos{};

    float climbupScaleOffsetH = 0.f;   ///< Height of the step that she is taking.
    float m_nextJumpMapOffsetH = 0.f;  ///< The same, and then the y that a hop rises to.
    float m_nextJumpMapOffsetX = 0.f;  ///< A hop's sideways speed.
    float linkAutoMoveDist = 0.f;      ///< What linked strips have yet to take over of a climb.
    bool m_climbUpCanFight = true;
    bool showFallEndAction = false;  ///< She has yet to play her landing.
    bool tuidaoDirL = false;         ///< She is being knocked to the left.
};

}  // namespace tamsel
