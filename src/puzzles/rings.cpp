/*
 * Lets a finger turn concentric rings, snaps them to fixed steps and judges the result. OnDrag()
 * picks a ring and turns it by the change in the finger's angle, with geared rings going the other
 * way. OnFingerUp() starts the snap tweens, and the end of the held ring's tween calls examine().
 * Level and sub-scene choose the rule that examine() applies. m_rotareMiniMap has to keep naming
 * the held ring until then, and dragDelay makes the next drag message release it.
 */
#include "puzzles/rings.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/label.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "puzzles/labels.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kPictureStep = 30, kNumberStep = 45;  ///< Degrees.
constexpr float kUprightSlack = 5.f;
constexpr float kSnapSeconds = 0.3f;
constexpr int kTurningSound = 10;
constexpr Color kLit{1.f, 0.f, 0.f, 1.f};

bool ringsAreGeared() { return onLevel(25); }
bool ringsCarryNumbers() { return onLevel(29); }
bool wantsSums() { return inSubScene(29, 0); }
bool wantsSquares() { return inSubScene(29, 1); }

/// The rings that turn against the one held.
std::vector<int> gearedTo(int id) {
    if (!ringsAreGeared()) return {};
    // The gearing is not symmetric: holding ring 1 turns 0 and 2, but holding either of those
    // leaves ring 1 where it is.
    switch (id) {
        case 0: return {2};
        case 1: return {0, 2};
        case 2: return {0};
        default: return {};
    }
}

/// An angle that is not nearer than half a step, in whole degrees, to any step stays as it is.
float snapped(float angle, int step) {
    // Integer division makes this 22 for a step of 45. An angle of 40 is 5 away from 45 and snaps
    // there, while 22.5 is more than 22 away from both 0 and 45 and is returned unchanged.
    const int halfStep = step / 2;
    // 360 is a target of its own; without it an angle of 350 would match no step of 30 and stay
    // crooked.
    for (int target = 0; target <= 360; target += step)
        if (std::abs(angle - static_cast<float>(target)) < static_cast<float>(halfStep))
            return static_cast<float>(target);
    return angle;
}

int numberIn(const NodeRef& slot) { return slot->get<noteid>()->m_playNoteId; }

void light(const NodeRef& slot, bool holds) { slot->get<Sprite>()->color = holds ? kLit : engine::kWhite; }

}  // namespace

void smallGame::loadRotateMode(std::string_view mapid) { placePiece(mapid, *m_layerData).setName("rotare"); }

void RingBoard::start() {
    for (const Ref<noteid>& slot : node().getAllInChildren<noteid>()) {
        slot->node().getInChildren<Label>()->text = std::to_string(slot->m_playNoteId);
        // A zero stands for a blank in the sums puzzle: it is hidden here and passed over in
        // markSums().
        if (slot->m_playNoteId == 0 && wantsSums()) slot->node().setActive(false);
    }
}

// Callers dereference the result, so the children "0" to "2" must exist for the picture puzzle and
// "0" to "3" for the numbers.
NodeRef RingBoard::ring(int id) const { return node().find(std::to_string(id)); }

float RingBoard::fingerAngle(Vec2 screenPoint) const {
    // Measured around the board's own node, which therefore has to lie at the rings' common
    // centre.
    const Vec2 spoke = pointOnBoard(node(), screenPoint) - Vec2(node().position());
    return std::atan2(spoke.y, spoke.x) * engine::kDegreesPerRadian;
}

void RingBoard::OnDrag(const engine::Drag& drag) {
    if (!ringsAreGeared() && !ringsCarryNumbers()) return;
    if (game::m_instance->m_smallGameWin || Utils::m_instance->m_cinemaState) return;
    // This message is used up by letting go of the ring; the one after it may pick another.
    if (dragDelay) {
        dragDelay = false;
        m_rotareMiniMap = kNone;
        return;
    }
    if (m_rotareMiniMap == kNone) pickRing(drag);
    if (m_rotareMiniMap == kNone) return;

    const float angle = fingerAngle(drag.position);
    // Where atan2 wraps, moving from 179 to -179 degrees gives a turn of -358, which as a rotation
    // equals the real 2 degrees.
    const float turn = angle - m_lastRotateData;
    m_lastRotateData = angle;
    if (turn != 0.f)
        audionlogic::m_instance->PlaySound_tamselMove(kTurningSound);
    else
        audionlogic::m_instance->StopSound_tamselMove();
    rotateEulerAnglesMap(m_rotareMiniMap, turn);
    for (const int other : gearedTo(m_rotareMiniMap)) rotateEulerAnglesMap(other, -turn);
}

void RingBoard::pickRing(const engine::Drag& drag) {
    for (const Node* hit : engine::probeAll(pointOnBoard(node(), drag.start))) {
        // The level's water has the same tag.
        if (!hit->hasTag(data::tag_water) || hit->parent().get() != &node()) continue;
        // The ring's name has to be a number, as std::stoi throws on other text.
        m_rotareMiniMap = std::stoi(hit->name());
        // The ring is hit-tested at the start of the drag, but its angle is taken from the present
        // position, so the first turn is zero and the ring does not jump.
        m_lastRotateData = fingerAngle(drag.position);
        return;
    }
}

void RingBoard::rotateEulerAnglesMap(int id, float value) const { ring(id)->rotate(value); }

void RingBoard::rotateMap(int id, Vec2 deltaMove, Vec2 curPos) const {
    constexpr float kDegreesPerSecond = 30.f;  // For each pixel of the push.
    const bool underAxle = pointOnBoard(node(), curPos).y < ring(id)->y();
    // Pushing right turns the ring one way below its axle and the other way above it. A push of 10
    // pixels in a frame of 0.02 seconds gives 10 * 0.02 * 30 = 6 degrees.
    rotateEulerAnglesMap(id, deltaMove.x * engine::frameTime() * (underAxle ? kDegreesPerSecond : -kDegreesPerSecond));
}

void RingBoard::OnFingerUp(const engine::FingerUp& /*up*/) {
    if (m_rotareMiniMap == kNone) return;
    audionlogic::m_instance->StopSound_tamselMove();
    // Eight slots share the full circle, hence 45 degrees for the numbered rings.
    const int step = ringsCarryNumbers() ? kNumberStep : kPictureStep;
    for (const int other : gearedTo(m_rotareMiniMap)) resetRotateData(other, step);
    resetRotateData(m_rotareMiniMap, step);
}

void RingBoard::resetRotateData(int id, int angledata) {
    Node& turned = *ring(id);
    const Vec3 target(0.f, 0.f, snapped(turned.angle(), angledata));
    engine::tween(turned).rotateTo(target, kSnapSeconds).then(this, [this, id] { examine(id); });
}

void RingBoard::examine(int id) {
    // Geared rings end their tweens here too; only the held one may trigger the judgement, or a
    // single move would be judged several times.
    if (id != m_rotareMiniMap) return;
    dragDelay = true;
    // Stored before judging, so the lists also follow arrangements that do not solve the puzzle.
    if (ringsCarryNumbers()) storeReadOut();
    // On level 29, a sub-scene with neither sums nor squares counts as solved after any snap.
    // Level 25 needs its pictures upright.
    const bool solved = wantsSums() ? markSums() : wantsSquares() ? markSquares() : ringsCarryNumbers() || allUpright();
    if (!solved) return;
    m_rotareMiniMap = kNone;
    reportSolved();
    node().at("action").get<Skeleton>()->setAnimationName("liangidle");
}

bool RingBoard::allUpright() const {
    // Snapped pictures lie on multiples of 30 degrees, so the slack only absorbs small deviations
    // from zero.
    return ring(0)->angle() <= kUprightSlack && ring(1)->angle() <= kUprightSlack && ring(2)->angle() <= kUprightSlack;
}

RingBoard::Slots RingBoard::slotsOf(int id) const {
    const Node& turned = *ring(id);
    // At 90 degrees this is 2, so place 0 shows child "2" and place 7 shows child (2 + 7) % 8 = 1.
    // At 360 it is 8, which the remainder below turns back into 0.
    const int steps = static_cast<int>(snapped(std::trunc(turned.angle()), kNumberStep)) / kNumberStep;
    Slots slots;
    for (int place = 0; place < kSlots; ++place) slots[place] = turned.at(std::to_string((steps + place) % kSlots));
    return slots;
}

void RingBoard::storeReadOut() const {
    mapData& map = *mapData::m_instance;
    const std::array readOuts{&map.m_musicData_1, &map.m_musicData_2, &map.m_musicData_3, &map.m_musicData_4};
    if (map.m_musicData_1.empty())
        for (std::vector<int>* readOut : readOuts) readOut->assign(kSlots, 0);
    for (int id = 0; id < std::ssize(readOuts); ++id) {
        const Slots slots = slotsOf(id);
        std::vector<int>& readOut = *readOuts[static_cast<std::size_t>(id)];
        // The writes below index eight entries, whatever length the list was given.
        readOut.resize(kSlots);
        for (int place = 0; place < kSlots; ++place) readOut[static_cast<std::size_t>(place)] = numberIn(slots[place]);
    }
}

bool RingBoard::markSquares() const {
    const Slots units = slotsOf(0), tens = slotsOf(1), first = slotsOf(2), second = slotsOf(3);
    const auto square = [](const NodeRef& slot) { return numberIn(slot) * numberIn(slot); };
    bool solved = true;
    for (int place = 0; place < kSlots; ++place) {
        // Units 7 and tens 4 want 47 + 2 = 49, so a 7 at the same place on ring 2 or ring 3
        // satisfies the pair.
        const int wanted = numberIn(units[place]) + 10 * numberIn(tens[place]) + 2;
        const bool holds = square(first[place]) == wanted || square(second[place]) == wanted;
        light(units[place], holds);
        light(tens[place], holds);
        // The loop does not stop at the first miss, because each remaining pair still needs its
        // light set or cleared.
        solved = solved && holds;
    }
    return solved;
}

bool RingBoard::markSums() const {
    const Slots first = slotsOf(2), second = slotsOf(3);
    bool solved = true;
    // Rings 0 and 1 are both checked against the same two addends: 3 on ring 2 and 5 on ring 3
    // need an 8 at that place on each, unless the slot there is blank.
    for (const Slots& sums : {slotsOf(0), slotsOf(1)}) {
        for (int place = 0; place < kSlots; ++place) {
            if (numberIn(sums[place]) == 0) continue;
            const bool holds = numberIn(first[place]) + numberIn(second[place]) == numberIn(sums[place]);
            light(sums[place], holds);
            solved = solved && holds;
        }
    }
    return solved;
}

}  // namespace tamsel
