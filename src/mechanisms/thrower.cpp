/*
 * Drives a thrower between waiting and throwing. step() counts down and starts the throwing clip,
 * an event within that clip releases the stone, and the end of the clip returns the thrower to
 * waiting. A linked thrower is given the same clip, state and time, so the two keep in step.
 * Throwers that share a tag also share a count of stones, which holds back new throws when it
 * grows too high.
 */
#include "mechanisms/thrower.h"

#include "characters/roads.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "level/controller.h"
#include "level/twins.h"
#include "mechanisms/groups.h"
#include "mechanisms/rock.h"
#include "puzzles/note_ball.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kThrowDistance = 1.68f;
constexpr float kHastyThrowSeconds = 0.2f;

bool throwsOnArrival() { return inSubScene(5, 2); }

}  // namespace

void rockManager::fields(Fields& field) {
    field("m_addObjTyp", m_addObjTyp);
    field("skeletonAnimation", skeletonAnimation);
    field("idleName", idleName);
    field("fightName", fightName);
    field("m_delayTime", m_delayTime);
    field("m_moveSpeed", m_moveSpeed);
    field("m_dir", m_dir);
    field("m_maxCount", m_maxCount);
    field("m_curWorldId", m_curWorldId);
}

void rockManager::start() {
    // Only the first throw is hurried; beginThrow() resets the time to m_delayTime.
    m_curTime = throwsOnArrival() ? kHastyThrowSeconds : m_delayTime;
    if (m_dir == WalkDir::right) node().at("data").setLocalScale({-1.f, 1.f, 1.f});
    if (!skeletonAnimation) return;

    skeletonAnimation->onEvent.connect(this, [this](const std::string& clip, const std::string& /*event*/) {
        // Every event of the throwing clip releases one object, whatever the event's name. During
        // a change of world the clip plays on but throws nothing.
        if (clip == fightName && !game::m_instance->m_changeWorld) addChild();
    });
    skeletonAnimation->onEnd.connect(this, [this](const std::string& clip) {
        if (clip == fightName) m_state = State::waiting;
    });
}

void rockManager::step() {
    if (!skeletonAnimation) return;
    const game& controller = *game::m_instance;
    // Set before the test for the visible world, so a thrower off screen freezes with the pause
    // too.
    skeletonAnimation->timeScale = controller.isGamePause() ? 0.f : 1.f;
    if (!Ctools::inWorld(node().position())) return;

    if (controller.isGamePause()) {
        // A dragged map can bring the linked thrower into view, so it is kept up to date even
        // during the pause.
        if (controller.m_dragMap) updataLinkData();
        return;
    }
    // With m_maxCount at 3, a count of 3 still allows a throw; at 4 the countdown stops.
    if (controller.m_sysAction || m_count > m_maxCount) return;
    if (m_state == State::waiting) {
        // Time runs only while waiting, so the gap between throws is the length of the clip plus
        // m_delayTime.
        m_curTime -= engine::frameTime();
        if (m_curTime <= 0.f) beginThrow();
    }
    updataLinkData();
}

void rockManager::beginThrow() {
    playAnimation(fightName, idleName);
    // The linked thrower needs a skeleton of its own, as playAnimation() does not test for one.
    if (m_linkActor) m_linkActor->playAnimation(fightName, idleName);
    m_curTime = m_delayTime;
    m_state = State::throwing;
    audionlogic::m_instance->PlaySceneSound("zhuangtian");
}

void rockManager::playAnimation(std::string_view hitAnimation, std::string_view currentAnimation) const {
    skeletonAnimation->playThenLoop(hitAnimation, currentAnimation);
}

// step() returns before this for a thrower off screen, so the one in view sets the state of the
// other.
void rockManager::updataLinkData() const {
    if (!m_linkActor) return;
    m_linkActor->m_state = m_state;
    m_linkActor->m_curTime = m_curTime;
}

void rockManager::addChild() {
    // The linked thrower plays the same clip and gets the same event. This test keeps the one off
    // screen from adding a second stone.
    if (!Ctools::inWorld(node().position())) return;
    const Vec2 at = beside(node(), m_dir, kThrowDistance);
    if (m_addObjTyp == ManType::noteRock) return throwNoteBall(at);

    // An untagged thrower belongs to no group, so its stones are not counted and never hold it
    // back. Note balls have already left by the line above and are not counted either.
    const bool counted = !node().hasTag(engine::kUntagged);
    if (counted)
        for (const auto& thrower : groupOf<rockManager>(node())) thrower->changeCountData(1);
    throwStone(at, [&](rock& stone) {
        stone.moveSpeed = m_moveSpeed;
        stone.m_dir = m_dir;
        stone.m_curWorldId = m_curWorldId;
        if (counted) stone.m_linkManangeTag = node().tag();
    });
}

void rockManager::throwNoteBall(Vec2 at) const {
    const Node& thrown = spawnRoller("noteRock", at);
    noteRock& ball = *thrown.get<noteRock>();
    ball.moveSpeed = m_moveSpeed;
    ball.m_dir = m_dir;
    ball.m_curWorldId = m_curWorldId;
    pairTwins<noteRock>(thrown, spawnTwin(thrown));
}

}  // namespace tamsel
