#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/roads.h"
#include "engine/collider.h"
#include "level/strip_tile.h"
#include "level/strips.h"
#include "puzzles/drop_tune.h"
#include "replay/observer.h"
#include "support/stage.h"

namespace tamsel {
namespace {

constexpr int kRing = 15;             ///< Tiles in a strip's ring.
constexpr float kTile = 1.28f;        ///< The snap of these sub-scenes.
constexpr float kFall = 10.f / 60.f;  ///< How far a measuring drop falls in a tick.
constexpr float kFootOfScreen = -5.4f;

/// The sub-scene's strips that a player drags, in the order the arrangements are counted. A drag of one may move a
/// partner too, as the level's rules couple them.
struct Tune {
    int level, subScene;
    std::vector<int> dragged;
};

/// A point where a finger takes hold of the strip: on one of its tiles, below its floor, with no strip in front.
std::vector<Vec2> holdsOf(const Node& strip) {
    std::vector<Vec2> holds;
    for (const NodeRef& tile : strip.children()) {
        const NodeRef road = tile->find("road");
        for (const float side : {0.f, -0.5f, 0.5f}) {
            const Vec2 hold{tile->x() + side, road ? road->y() - 0.25f : 0.f};
            if (!road || std::abs(hold.x) > 9.3f) continue;
            bool covered = false;
            for (const Node* hit : engine::probeAll(hold)) {
                const int layer = parentLayer(*hit);
                covered = covered || (hit->name() != "road" && layer < strip.layer() && layer >= data::LayerId_map2);
            }
            if (!covered) holds.push_back(hold);
        }
    }
    return holds;
}

/// Drags the strip a tile, to the right or the left, through any hold that takes. False when none does.
bool dragOneTile(Stage& stage, int number, float direction = 1.f) {
    Node& strip = *findStrip(number);
    const float from = strip.x();
    for (const Vec2 hold : holdsOf(strip)) {
        stage.drag(hold, direction * kTile);
        stage.tick();
        if (std::abs(strip.x() - from) > kTile / 2.f) break;
    }
    return std::abs(strip.x() - from - direction * kTile) < 0.01f;
}

/// Moves the strip on a tile. Where the strips in front hide all of it, the foremost steps aside for the drag.
void moveOn(Stage& stage, const std::vector<int>& dragged, int number) {
    if (dragOneTile(stage, number)) return;
    ASSERT_NE(number, dragged.front()) << "no hold takes strip " << number;
    ASSERT_TRUE(dragOneTile(stage, dragged.front()));
    ASSERT_TRUE(dragOneTile(stage, number)) << "no hold takes strip " << number;
    ASSERT_TRUE(dragOneTile(stage, dragged.front(), -1.f));
}

/// What the measuring drop of each slot finds as it falls, or what is wrong with it.
std::string floorsUnderSlots() {
    std::string faults;
    const NodeRef slots = currentWorld()->find("note");
    for (int number = 0; number < slots->childCount(); ++number) {
        const Node& slot = slots->at(std::to_string(number));
        NodeRef road;
        for (float y = slot.y(); !road && y > kFootOfScreen; y -= kFall) road = roadAt({slot.x(), y});
        const NodeRef tile = road ? road->parent() : NodeRef{};
        const std::optional<int> note = tile ? noteOfTile(*tile) : std::nullopt;
        if (!tile)
            faults += fmt::format(" slot {} meets no floor;", number);
        else if (!tile->get<linkMap>() || !tile->find("icon") || !note || *note == 0)
            faults += fmt::format(" slot {} lands on {}, which rings no note;", number, tile->path());
    }
    return faults;
}

std::string arrangement(const std::vector<int>& strips) {
    std::string where;
    for (const int number : strips) where += fmt::format(" map{} at {:.2f}", number, findStrip(number)->x());
    return where;
}

TEST(DropFloors, EveryCloudOfTheShippedTunesRingsANoteInEveryArrangement) {
    for (const Tune& tune : {Tune{17, 0, {2, 3}}, Tune{18, 0, {2, 3}}, Tune{20, 1, {2, 3}}, Tune{20, 2, {2, 3, 4}},
                             Tune{22, 0, {2}}, Tune{22, 1, {2, 3}}}) {
        SCOPED_TRACE(fmt::format("{}/{}", tune.level, tune.subScene));
        Stage stage;
        stage.startLevel(tune.level, tune.subScene);
        stage.wait(1.f);
        if (cutsceneRuns()) stage.play("read");
        stage.play("until free");

        const NodeRef slots = currentWorld()->find("note");
        ASSERT_TRUE(slots);
        for (int number = 0; number < slots->childCount(); ++number)
            EXPECT_EQ(slots->children()[number]->name(), std::to_string(number)) << "the slots are in playing order";

        std::vector<int> all = tune.dragged;
        if (tune.level == 22) all.push_back(tune.dragged.back() + 1);
        int wrong = 0, tried = 0;
        std::string first;
        // An odometer of drags: the last strip turns through its ring, then the one before it moves on a tile.
        std::vector<int> turns(tune.dragged.size(), 0);
        while (turns.front() < kRing) {
            const std::string faults = floorsUnderSlots();
            ++tried;
            if (!faults.empty() && wrong++ < 3) first += arrangement(all) + ":" + faults + "\n";
            std::size_t wheel = turns.size();
            while (wheel-- > 0) {
                moveOn(stage, tune.dragged, tune.dragged[wheel]);
                if (HasFatalFailure()) return;
                if (++turns[wheel] < kRing || wheel == 0) break;
                turns[wheel] = 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << tried << " arrangements, for instance\n" << first;
    }
}

}  // namespace
}  // namespace tamsel
