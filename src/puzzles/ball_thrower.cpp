/*
 * Makes the throwers of the note ball puzzle wind up and let their balls go. The map's entry point
 * raises the system action flag and starts the clips, but spawns nothing itself: a ball appears
 * when an event in the throwing clip reaches onClipEvent. The ball takes its motion from the
 * thrower's fields and is counted in the map data. Meanwhile a thrower with a linked actor keeps
 * that actor on its own clip.
 */
#include "puzzles/ball_thrower.h"

#include <algorithm>

#include "characters/roads.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/twins.h"
#include "puzzles/note_ball.h"
#include "puzzles/pieces.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr std::string_view idleName = "idle", fightName = "rengmaoxian";
constexpr int kBallSprite = 80;

bool popsOutOfBox() { return onLevel(20); }
float throwingReach() { return popsOutOfBox() ? 0.68f : 1.68f; }

}  // namespace

void mapData::initMode_noteBall() {
    m_noteRockPosId = 0;
    const auto throwers = engine::componentsByTag<noteRockManager>(data::tag_noteBall);
    // With nobody able to throw, no clip event would ever bring a ball, so the attempt is given up
    // before the flag is raised.
    if (std::ranges::none_of(throwers, [](const auto& thrower) { return thrower->canThrow(); }))
        return abandonAttempt("no thrower tagged \"noteBall\" is in view");
    game::m_instance->m_sysAction = true;
    // Throwers that cannot throw wind up as well. Their clip events are turned down in
    // onClipEvent.
    for (const Ref<noteRockManager>& thrower : throwers) thrower->init();
}

void noteRockManager::fields(Fields& field) {
    field("m_addObjTyp", m_addObjTyp);
    field("skeletonAnimation", skeletonAnimation);
    field("m_dir", m_dir);
    field("m_curWorldId", m_curWorldId);
    field("m_moveSpeed", m_moveSpeed);
    field("m_vX", m_vX);
    field("m_vY", m_vY);
    field("m_aY", m_aY);
    field("m_jumpCount", m_jumpCount);
    field("useGravity", useGravity);
    field("m_moveSpeed_Y", m_moveSpeed_Y);
}

void noteRockManager::start() {
    if (m_dir == WalkDir::right) node().at("data").setLocalScale({-1.f, 1.f, 1.f});
    if (skeletonAnimation) skeletonAnimation->onEvent.connect(this, &noteRockManager::onClipEvent);
}

void noteRockManager::step() {
    if (!skeletonAnimation || !m_linkActor || !Ctools::inWorld(node().position())) return;
    const game& level = *game::m_instance;
    // During a pause the linked actor follows only while the map is dragged. Outside a pause it
    // follows except while a system action runs.
    if (level.isGamePause() ? level.m_dragMap : !level.m_sysAction)
        m_linkActor->skeletonAnimation->setAnimationName(skeletonAnimation->animationName());
}

bool noteRockManager::canThrow() const {
    return m_addObjTyp == ManType::noteRock && skeletonAnimation && Ctools::inWorld(node().position());
}

void noteRockManager::init() {
    if (!skeletonAnimation) return;
    if (!popsOutOfBox()) return playAnimation(fightName, idleName);
    // The ball leaves in the middle clip, "reng". The other two only bring the thrower out and
    // back.
    skeletonAnimation->play("in", false);
    skeletonAnimation->queue("reng", false);
    skeletonAnimation->queue("out", false);
}

void noteRockManager::playAnimation(std::string_view hitAnimation, std::string_view currentAnimation) {
    skeletonAnimation->playThenLoop(hitAnimation, currentAnimation);
}

void noteRockManager::onClipEvent(const std::string& clip, const std::string& /*event*/) {
    // The event's name is not looked at, so each event in a throwing clip throws a ball. canThrow
    // is asked again because the thrower may have left the view since the wind-up began.
    if ((clip == "reng" || clip == fightName) && canThrow() && !game::m_instance->m_changeWorld) addChild();
}

void noteRockManager::addChild() {
    const float x = node().x() + signOf(m_dir) * throwingReach();
    Node& thrown = spawnRoller("noteRock", {x, node().y()});
    thrown.at("Graphics/Sprite").get<Sprite>()->setSpriteId(kBallSprite);

    noteRock& ball = *thrown.get<noteRock>();
    ball.getWorldDeliverier();
    ball.moveSpeed = m_moveSpeed;
    ball.m_dir = m_dir;
    ball.m_curWorldId = m_curWorldId;
    ball.m_jumpCount = static_cast<float>(m_jumpCount);
    ball.vy = ball.m_maxVy = m_vY;
    ball.ay = m_aY;
    ball.m_vX = m_vX;
    ball.useGravity = useGravity;
    ball.moveSpeed_Y = m_moveSpeed_Y;
    // A throw raises the count once here, before any twin is made.
    ball.m_counted = true;
    ++mapData::m_instance->m_curPlayNoteRockCount;
    // Comes last, so the twin is spawned from a ball whose settings are already complete.
    if (!ballsCrossOnce()) pairTwins<noteRock>(thrown, spawnTwin(thrown));
}

}  // namespace tamsel
