/*
 * Runs a clock that the heroine winds by moving round it, and copies its time to a second face.
 * OnHitEnter() starts it, and from then on each step points the minute hand at her, counts its
 * passes over twelve and derives the hour hand from the count. Both angles go through the game
 * object, where lockLogic reads them, so the two clocks need no link to each other. Once solved,
 * the hands are no longer moved and the clockwork is held still.
 */
#include "mechanisms/clock_lock.h"

#include "characters/fleeing_creature.h"
#include "cutscenes/ids.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/faces.h"
#include "mechanisms/interaction.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kTenOClock = 60.f;  ///< The hour hand's angle at the start.
constexpr float kDegreesPerHour = 30.f;
constexpr int kSolvedIndex = 3;
constexpr float kCrossingDegrees = 340.f;  ///< A greater change in one tick is the hand passing twelve.
constexpr float kLeastTurn = 0.01f;        ///< Degrees. Rounding alone must not run the clockwork.
constexpr float kHandsUnset = -1.f;
constexpr int kChimeSound = 8;
constexpr float kChimeSeconds = 2.f;
constexpr float kSeatDrop = 0.35f, kSeatDepth = 0.1f;

}  // namespace

void bjlock::fields(Fields& field) {
    field("m_showTip", m_showTip);
    field("m_chilunSound", m_chilunSound);
    field("m_skeletonAnimation", m_skeletonAnimation);
}

void bjlock::start() {
    m_munite = node().at("munite");
    m_hour = node().at("hour");
    m_hour->setAngle(kTenOClock);
}

void bjlock::OnHitEnter() {
    m_showTip = false;
    // The count starts at one, so the second net clockwise pass over twelve brings it to
    // kSolvedIndex.
    m_curIndex = 1;
    showRotateAction();
}

void bjlock::showRotateAction() {
    open = true;
    player::m_instance->setState(PlayState::idle);
    game::m_instance->delPropKey(propKeyType::lockkey);
    seatCreature();
    const bool isFirstClock = inSubScene(3, 2);
    if (isFirstClock) Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_137);
}

/// The creature that she caught drives the clockwork, and keeps an eye on her.
void bjlock::seatCreature() {
    const Vec3 seat = m_skeletonAnimation->node().at("pos").position();
    Node& creature = engine::instantiate(engine::loadTemplate("escapeEnemy"),
                                         {seat.x, seat.y - kSeatDrop, node().z() - kSeatDepth}, node());
    // Without its collider and its runner the creature stays in the seat as part of the machine.
    if (const auto box = creature.get<BoxCollider>()) box->setEnabled(false);
    if (const auto runner = creature.get<escapeEnemy>()) {
        runner->setEnabled(false);
        // This flag makes the creature's puppet run while the heroine walks.
        if (const auto eye = creature.getInChildren<eyeAction>()) eye->showAction = true;
    }
}

void bjlock::step() {
    // Tested before `open`, which stays true after the clock is solved. Otherwise the hand would
    // go on following her.
    if (winaction)
        runClockwork(0.f);
    else if (open)
        getAngle();
}

void bjlock::getAngle() {
    pointAtHeroine(*m_munite, kLeastTurn);
    const float minute = m_munite->localRotation().z;
    const float turned = minute - m_lastAngle;
    runClockwork(turned);
    // Clockwise lowers the angle, so a clockwise pass jumps from about 2 to 358, a change of +356.
    // The way back gives -356 and takes the pass off again. The count has no lower limit, so turns
    // made backwards must be made good.
    if (turned < -kCrossingDegrees) --m_curIndex;
    if (turned > kCrossingDegrees && ++m_curIndex == kSolvedIndex) return strikeTwelve();

    // The hour hand moves without a jump as the count changes. With a count of 2 and the minute
    // hand at 90, hoursOn is 1 + 0.75, and the hour hand stands at 60 - 52.5 = 7.5 degrees.
    const float hoursOn = static_cast<float>(m_curIndex - 1) + (360.f - minute) / 360.f;
    m_hour->setAngle(kTenOClock - hoursOn * kDegreesPerHour);
    m_lastAngle = minute;
    publishHands();
}

void bjlock::runClockwork(float turned) {
    m_skeletonAnimation->timeScale = turned == 0.f ? 0.f : 1.f;
    if (turned == 0.f) return audionlogic::m_instance->StopSound_chilun();
    m_skeletonAnimation->setAnimationName(turned > 0.f ? "idleL" : "idleR");
    audionlogic::m_instance->PlaySound_chilun(m_chilunSound);
}

void bjlock::strikeTwelve() {
    winaction = true;
    m_munite->setAngle(0.f);
    m_hour->setAngle(0.f);
    // getAngle() returns without publishing on this tick, so the second face would miss twelve
    // without this call.
    publishHands();
    audionlogic& sound = *audionlogic::m_instance;
    sound.PlaySound(kChimeSound);
    sound.delaySound(kChimeSound, kChimeSeconds);
    sound.delaySound(kChimeSound, 2.f * kChimeSeconds);
    for (const auto& exit : engine::componentsByTag<commonJiaoHuSwitch>("door6")) exit->show(true);
}

void bjlock::publishHands() const {
    game::m_instance->m_muniteRotateData = m_munite->angle();
    game::m_instance->m_hourRotateData = m_hour->angle();
}

void lockLogic::step() {
    const game& level = *game::m_instance;
    // The second face keeps its own hands until both angles have been published.
    if (level.m_muniteRotateData == kHandsUnset || level.m_hourRotateData == kHandsUnset) return;
    node().at("munite").setAngle(level.m_muniteRotateData);
    node().at("hour").setAngle(level.m_hourRotateData);
}

}  // namespace tamsel
