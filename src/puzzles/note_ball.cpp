/*
 * Moves the note balls tick by tick, sounds the floors and drums that they meet, and settles the
 * puzzle when the last counted ball has gone. In a step a ball tries the drums, then either waits
 * inside a teleporter or rolls or flies on, and is then tested for having left or got lost. Of a
 * linked pair one ball does this work and copies its state to the other. The balls share two
 * numbers in the map data, the count still on their way and the next drum due. The lists of drums
 * and teleporters must be gathered first, or a ball meets neither.
 */
#include "puzzles/note_ball.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "characters/roads.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strip_tile.h"
#include "level/strips.h"
#include "mechanisms/uses.h"
#include "puzzles/labels.h"
#include "puzzles/pieces.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr int kOrderSpoilt = -1;
constexpr float kDrumRestSeconds = 0.2f, kTeleporterRestSeconds = 2.f;
constexpr float kExitX = 9.28f;
constexpr float kPatienceSeconds = 5.f;  ///< Beyond the time that one lap of the screen takes.
constexpr float kStripRise = 0.7f, kStripRiseSeconds = 2.f;
constexpr int kDrumMusic = 49;

/// Returns whether the timer has run out.
bool countDown(float& seconds) {
    // Clamping makes the test for exactly zero sound. A timer that is already at zero reports that
    // it has run out at once.
    seconds = std::max(0.f, seconds - engine::frameTime());
    return seconds == 0.f;
}

void winByDrums() {
    for (const int number : {3, 4, 5})
        if (const NodeRef strip = findStrip(number))
            engine::tween(*strip).moveY(strip->y() + kStripRise, kStripRiseSeconds);
    if (ballsCrossOnce()) resumeAmbience();
    audionlogic::m_instance->PlayMusic(kDrumMusic);
    game::m_instance->toChangeWorld(1);
}

}  // namespace

bool ballsCrossOnce() { return inSubScene(20, 0); }

bool drumsHaveOrder() { return onLevel(20); }

void noteDrum::fields(Fields& field) {
    field("m_noteId", m_noteId);
    field("m_posId", m_posId);
}

void noteDrum::showHitAction() {
    playOnce(node(), "data/gu", "1");
    if (!drumsHaveOrder()) return;
    int& next = mapData::m_instance->m_noteRockPosId;
    // With 1 due, drum 1 makes it 2, while drum 2 spoils the order. From then on no drum with a
    // place of 0 or more can match, so the order stays spoilt.
    next = next == m_posId ? next + 1 : kOrderSpoilt;
}

void noteDelivery::fields(Fields& field) {
    field("m_id", m_id);
    field("m_inDelivery", m_inDelivery);
    field("m_showDelayTime", m_showDelayTime);
}

void noteRock::fields(Fields& field) {
    Roller::fields(field);
    field("m_vX", m_vX);
}

void noteRock::getWorldDeliverier() {
    m_curWorldDeliverier = engine::componentsByTag<noteDelivery>(data::tag_delivery);
    m_curWorldDrum = engine::componentsByTag<noteDrum>(data::tag_noteDrum);
}

void noteRock::step() {
    const Ref<player> heroine = player::m_instance;
    if (!heroine || heroine->m_state == PlayState::died || game::m_instance->isGamePause()) return;
    spin();
    // The ball that follows its twin still spins, but its leader moves it.
    if (!ballsCrossOnce() && !leadsPair()) return;

    strikeDrum();
    if (canDelivery)
        waitInTeleporter();
    else
        travel();

    if (doomed()) return;
    // Reaching the exit outweighs being lost when both hold. Either way the ball is destroyed, so
    // nothing is copied to the twin afterwards.
    if (reachedExit() || isLost()) return leave(!reachedExit());
    updataLinkData();
}

bool noteRock::touches(const Node& other) const {
    // The reach is twice the distance covered in a frame, so a fast ball does not step over its
    // target: at 3 units a second and 60 frames it is 0.1.
    const float reach = moveSpeed * 2.f * engine::frameTime();
    return Ctools::inWorld(other.position()) &&
           Ctools::OnColliderHit(other.position(), node().position(), reach, reach);
}

void noteRock::strikeDrum() {
    if (!countDown(showHitDrumDelayTime)) return;
    for (const Ref<noteDrum>& drum : m_curWorldDrum) {
        if (!drum || !touches(drum->node())) continue;
        // The rest keeps a ball that is still within reach from striking again on the next frame.
        showHitDrumDelayTime = kDrumRestSeconds;
        audionlogic::m_instance->PlaySound(drum->m_noteId);
        drum->showHitAction();
        return;
    }
}

void noteRock::travel() {
    m_sinceNewRoad += engine::frameTime();
    // Counted down before moving, on the ground and in the air alike. After coming out, the ball
    // cannot enter a teleporter for two seconds, or it would go straight back into the end that it
    // stands on.
    const bool mayTeleport = countDown(m_deliveryDelayTime);
    const NodeRef road = roadAt(node().position());
    // A rising ball ignores roads, so it can leave the one that it bounced from. When land reports
    // a bounce, the ball flies in the same tick.
    if (road && m_vY <= 0.f && land(*road))
        roll(*road);
    else
        fly();
    if (mayTeleport) enterTeleporter();
}

/// Returns whether the ball stays on the road.
bool noteRock::land(Node& road) {
    rideOn(node(), road);
    soundRoad(road);
    if (!useGravity || !m_jumpState) return true;

    m_vY = vy;
    // Each landing takes an equal share off the next bounce. With 0.75 at first and a count of 3,
    // the ball goes up at 0.75, then at 0.5, and the third landing leaves 0 and starts it rolling.
    // A count of 0 ends the bouncing at the first landing.
    vy = m_jumpCount > 0.f ? vy - m_maxVy / m_jumpCount : 0.f;
    if (vy <= 0.f) vy = m_vY = m_aY = 0.f;
    return m_aY == 0.f;
}

void noteRock::soundRoad(Node& road) {
    // Staying or bouncing on the same road is silent. Coming back to an earlier one sounds it
    // again, but does not restart the time since a new road, which is how isLost notices a ball
    // going round in circles.
    if (m_lastHit.get() == &road) return;
    m_lastHit = road;
    if (std::ranges::count(m_roadsMet, m_lastHit) == 0) {
        m_roadsMet.push_back(m_lastHit);
        m_sinceNewRoad = 0.f;
    }
    const Node& tile = *road.parent();
    if (const Ref<noteid> label = tile.get<noteid>()) audionlogic::m_instance->PlaySound(label->m_playNoteId);
    if (const Ref<linkMap> floor = tile.get<linkMap>()) floor->showRoadEff();
}

void noteRock::roll(const Node& road) {
    m_vY = 0.f;
    const float distance = stride(moveSpeed);
    const Node& tile = *road.parent();
    // On the flat the height is taken from the road, so the ball does not drift off it.
    if (!tile.hasTag(data::tag_slope)) return node().setXY({node().x() + distance, road.y()});

    const Vec2 run = tile.at("pos0").position() - tile.at("pos1").position();
    const bool risesToTheRight = tile.localRotation().z <= 180.f;
    // The vector always points to the right and carries the slope's rise or fall in y. Dividing by
    // its length keeps the speed along the slope: a run of 3 by 4 turns a distance of 1 into 0.6
    // across and 0.8 up, and a negative distance goes the other way.
    const Vec2 along(std::abs(run.x), risesToTheRight ? std::abs(run.y) : -std::abs(run.y));
    node().setXY(Vec2(node().position()) + along * (distance / std::hypot(run.x, run.y)));
}

void noteRock::fly() {
    const float seconds = engine::frameTime();
    // Marks the next landing as one that may bounce.
    m_jumpState = true;
    m_aY = -ay * seconds;
    // Without gravity the ball sinks straight down at a steady speed.
    if (!useGravity) return node().setY(node().y() - moveSpeed_Y * seconds);
    m_vY += m_aY;
    node().setXY({node().x() + stride(m_vX), node().y() + m_vY});
}

void noteRock::enterTeleporter() {
    for (const Ref<noteDelivery>& entrance : m_curWorldDeliverier) {
        if (!entrance || !touches(entrance->node())) continue;
        // The ball stays where it is, hidden, and notes which pair and which end it entered, from
        // which findExit later picks the opposite end.
        canDelivery = true;
        graphicsRoot->setActive(false);
        id = entrance->m_id;
        indeli = entrance->m_inDelivery;
        showDelayTime = entrance->m_showDelayTime;
        return;
    }
}

Ref<noteDelivery> noteRock::findExit() const {
    for (const Ref<noteDelivery>& end : m_curWorldDeliverier)
        if (end && end->m_id == id && end->m_inDelivery != indeli && Ctools::inWorld(end->node().position()))
            return end;
    return {};
}

void noteRock::waitInTeleporter() {
    if (!countDown(showDelayTime)) return;
    const Ref<noteDelivery> exit = findExit();
    if (!exit) {
        engine::logError(fmt::format("the note balls' teleporter {} has no exit in view", id));
        // With nowhere to come out the ball counts as lost, so the controls are not held for ever.
        return leave(true);
    }
    canDelivery = false;
    node().setXY(exit->node().position());
    m_deliveryDelayTime = kTeleporterRestSeconds;
    graphicsRoot->setActive(true);
}

bool noteRock::reachedExit() const {
    if (ballsCrossOnce()) return node().x() > data::kHalfScreenW;
    return node().layer() == data::LayerId_map2 && std::abs(node().x()) >= kExitX;
}

/// It has fallen out of the world, left by the wrong side, or is going round floors that it has been on before.
bool noteRock::isLost() const {
    const bool leftBackwards = ballsCrossOnce() && m_dir != WalkDir::right && node().x() < -data::kHalfScreenW;
    // The lower limit of 1 avoids dividing by zero and bounds the patience shown to a very slow
    // ball.
    const float lapSeconds = data::kScreenW / std::max(moveSpeed, 1.f);
    return fellOutOfWorld() || leftBackwards || m_sinceNewRoad > lapSeconds + kPatienceSeconds;
}

void noteRock::leave(bool lost) {
    node().destroy();
    if (m_linkRock) m_linkRock->node().destroy();
    // A ball that was not counted goes without touching the controls or the drums' order.
    if (!m_counted) return;

    mapData& map = *mapData::m_instance;
    // Must come before the count, because the last ball to go reads the order just below.
    if (lost) map.m_noteRockPosId = kOrderSpoilt;
    if (--map.m_curPlayNoteRockCount > 0) return;
    giveControlsBack();
    if (drumsHaveOrder() && map.m_noteRockPosId > 0) winByDrums();
}

void noteRock::updataLinkData() {
    // Where balls cross once each moves for itself, so there is nothing to copy.
    if (!m_linkRock || ballsCrossOnce()) return;
    noteRock& twin = *m_linkRock;
    placeTwin(twin);
    twin.m_vY = m_vY;
    twin.m_aY = m_aY;
    twin.m_jumpState = m_jumpState;
    twin.showDelayTime = showDelayTime;
    twin.m_deliveryDelayTime = m_deliveryDelayTime;
    twin.canDelivery = canDelivery;
    twin.showHitDrumDelayTime = showHitDrumDelayTime;
    twin.m_roadsMet = m_roadsMet;
    twin.m_sinceNewRoad = m_sinceNewRoad;
}

}  // namespace tamsel
