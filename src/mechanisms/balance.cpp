/*
 * Counts the notes lying on a pan and sends the tagged lifts to heights worked out from the two
 * counts. Heights start from each lift's parent, so weighing the same notes again does not move a
 * lift further.
 */
#include "mechanisms/balance.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/collider.h"
#include "engine/tween.h"
#include "mechanisms/uses.h"

namespace tamsel {
namespace {

constexpr int kPointsOnAPan = 3;
constexpr float kStorey = 2.56f, kLiftSeconds = 0.5f, kLiftDelay = 0.5f;

/// An even pace, so that a lift going up two storeys keeps her on its floor.
engine::Tween sendLift(Node& lift, int storeys) {
    return engine::tween(lift)
        .moveY(lift.parent()->y() + kStorey * static_cast<float>(storeys), kLiftSeconds)
        .ease(engine::Ease::linear)
        .delay(kLiftDelay);
}

}  // namespace

int notesOnPan(const Node& balance, std::string_view pan) {
    const auto isNote = [](const Node* hit) { return hit->hasTag(data::tag_note); };
    int count = 0;
    for (int index = 0; index < kPointsOnAPan; ++index)
        if (const NodeRef point = balance.find(fmt::format("{}{}", pan, index)))
            count += std::ranges::any_of(engine::probeAll(point->position()), isNote) ? 1 : 0;
    return count;
}

bool setLiftsByPans(Component& owner, int left, int right) {
    if (left == 0 || right == 0) return false;
    for (const NodeRef& lift : engine::findAllByTag("npc1")) {
        lockInput();
        // With 3 notes on the left these lifts go 2.56 above their parent, with 1 note 2.56 below
        // it. Each lock is paired with an unlock on arrival.
        sendLift(*lift, left - 2).then(&owner, unlockInput);
    }
    for (const NodeRef& lift : engine::findAllByTag("npc2")) sendLift(*lift, right - 1);
    return true;
}

}  // namespace tamsel
