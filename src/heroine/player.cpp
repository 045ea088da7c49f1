/*
 * Sets the heroine up, switches her states and supplies the small helpers for facing and stepping.
 * wake publishes her and looks up her parts, and start then connects the clip events and takes her
 * out of gravity. A state change goes through setState, which drops a broken-off use, stores the
 * state and has enterState run its entry action once. Her size is changed separately, through the
 * scale of graphicsRoot.
 */
#include "heroine/player.h"

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "heroine/motion.h"
#include "level/controller.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr float kResizeSeconds = 0.6f;

constexpr float scaleOf(PlayerBodyState size) {
    if (size == PlayerBodyState::big) return 1.5f;
    return size == PlayerBodyState::small ? 0.7f : 1.f;
}

/// The opening's companion shows her when she has landed.
bool startsUnseen() { return inSubScene(0, 0); }

bool isUsingSomething(PlayState state) { return state == PlayState::toGetProp || state == PlayState::getProp; }

}  // namespace

void player::fields(Fields& field) {
    field("graphicsRoot", graphicsRoot);
    field("m_animator", m_animator);
    field("m_heroSprite", m_heroSprite);
    field("walkSpeed", walkSpeed);
    field("m_fallSpeed", m_fallSpeed);
    field("m_bodyW", m_bodyW);
}

void player::wake() {
    m_instance = this;
    m_rigidbody = node().get<Body>();
    // graphicsRoot has to be assigned before this runs, since it is dereferenced here.
    m_bodyHObj = graphicsRoot->at("bodyh");
}

void player::start() {
    m_animator->onEvent.connect(
        this, [this](const FrameAnimator::Event& event) { AnimationEventDelegate(event.clip, event.text); });
    holdStill();
    lastPos = node().position();
    if (startsUnseen()) graphicsRoot->at("icon").get<Renderer>()->visible = false;
}

void player::setState(PlayState state) {
    // The old state is needed to tell whether she is only now losing her balance, so this comes
    // before m_state is overwritten.
    if (state == PlayState::roadside && m_state != state) audionlogic::m_instance->PlaySound(heroine_sound::kWobble);
    // Death is final here: once she is in `died`, not even `diedEnd` can be set through this
    // method.
    if (isDead()) return;

    // A use that was broken off must not fire when she next reaches for something.
    if (isUsingSomething(m_state) && state != PlayState::toGetProp) game::m_instance->OnGetPropEventCallBack = {};
    m_state = state;
    // Setting the current state again repeats its entry action; a second `unknow`, for instance,
    // plays its sound again.
    enterState();
}

void player::enterState() {
    switch (m_state) {
        case PlayState::died: audionlogic::m_instance->PlaySound(heroine_sound::kDeath); break;
        case PlayState::unknow: audionlogic::m_instance->PlaySound(heroine_sound::kPuzzled); break;
        case PlayState::climbdown: enterClimbDown(); break;
        case PlayState::climbup: enterClimbUp(); break;
        case PlayState::fall: playAnimation(data::action_fall); break;
        case PlayState::walkAction: enterEdgeWalk(); break;
        case PlayState::win:
            playAnimation(data::action_inDoor);
            game::m_instance->celebrateWin(node().position());
            break;
        case PlayState::yun: enterKnockBack(); break;
        case PlayState::jump: enterJump(m_nextJumpMapOffsetH); break;
        case PlayState::jumpDown: enterJump(0.f); break;
        case PlayState::walkActionDelivery:
        case PlayState::indoor:
        // These states run in stages and share one counter, so a value left by an earlier state
        // would start them midway.
        case PlayState::toGetProp: m_commonState = 0; break;
        default: break;
    }
}

void player::setBodyState(PlayerBodyState state) {
    // Normal size is restored at once, without a tween or a sound.
    if (state == PlayerBodyState::normal) {
        m_bodyState = state;
        graphicsRoot->setLocalScale(Vec3(1.f));
        return;
    }
    if (state == m_bodyState) return;

    // The two sizes cancel each other out: `small` while she is big takes her from 1.5 back to 1,
    // and only another `small` brings her to 0.7. The sound follows the size asked for, not the
    // one reached.
    m_bodyState = m_bodyState == PlayerBodyState::normal ? state : PlayerBodyState::normal;
    const float scale = scaleOf(m_bodyState);
    engine::tween(*graphicsRoot).scale({scale, scale, 1.f}, kResizeSeconds);
    audionlogic::m_instance->PlaySceneSound(state == PlayerBodyState::big ? "bianda" : "bianxiao");
}

// A target exactly at her own x turns her to the right.
void player::changeDir(float tarPosX) { face(tarPosX < node().x()); }

void player::setIdleDir(WalkDir dir) { face(dir == WalkDir::left); }

void player::face(bool left) { graphicsRoot->setFlipped(left); }

void player::playAnimation(std::string_view animation) { m_animator->play(animation); }

Vec3 player::getHeadPointPos() const { return m_bodyHObj->position(); }

float player::strideTowards(float x) const { return approach(node().x(), x, stride()); }

/// One step that heeds no wall and moves nothing coupled. Returns whether she has arrived.
bool player::walkStraightTo(float x) {
    changeDir(x);
    playAnimation(data::action_walk);
    const float next = strideTowards(x);
    node().setX(next);
    return arrived(next, x);
}

void player::shift(Vec2 by) { node().setXY(Vec2(node().position()) + by); }

void player::holdStill() {
    m_rigidbody->gravity = false;
    // Switching gravity off does not remove the speed she already has, so that is cleared as well.
    m_rigidbody->speedY = 0.f;
}

}  // namespace tamsel
