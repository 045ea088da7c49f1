#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/data.h"
#include "support/stage.h"

namespace tamsel {

class game;
class player;

/// What stands in a Yard. The texts are lists of JSON nodes or fields, without brackets.
struct YardPlan {
    std::string objects{};  ///< On the middle tile of strip 3, where the heroine starts.
    int level = 4, subScene = 1;
    bool wrapped = false;   ///< Strip 3 is first dragged a whole screen, so that she meets the twins.
    std::string inFront{};  ///< On the middle tile of strip 2.
    std::string map{};      ///< Fields of the map configuration.
    std::string root{};     ///< More components of the level's root.
    std::string world{};    ///< More children of the world node.
};

/// A level of three flat strips with one floor height. The heroine stands on the first, which cannot be dragged.
/// The cut-scenes that switches and locks start are half a second long.
class Yard : public Stage {
public:
    static constexpr float kFloor = -2.f;

    explicit Yard(const YardPlan& plan);
    /// The level's asset.
    static std::string describe(const YardPlan& plan);

    game& level() const;
    player& heroine() const;
    bool locked() const;
    void give(propKeyType kind);
    void walkTo(float x);
    void dragStrip(int number, float dx);
    /// Drags strip 3 by a whole screen.
    void wrap();
    /// Whether a tip is on offer, once things have settled.
    bool offersTip();
    /// Taps the tip and ticks until `happened`, or without one until all is still.
    void use(const std::function<bool()>& happened = {});

    /// The on-screen object with that tag.
    Node& seen(std::string_view tag) const;
    /// `measure` of the objects with that tag. The test fails when they differ, or when there are none.
    template <class Measure>
    auto all(std::string_view tag, Measure measure) const {
        const auto expected = measure(seen(tag));
        for (const NodeRef& copy : engine::findAllByTag(tag))
            EXPECT_NEAR(measure(*copy), expected, 1e-3) << copy->path() << " is out of step";
        return expected;
    }
    /// Above the floor.
    float height(std::string_view tag) const;
    int icon(std::string_view tag) const;
    /// Whether the skeleton at `path` under each object with that tag shows the clip.
    bool shows(std::string_view tag, std::string_view path, std::string_view clip) const;
    template <class T>
    bool enabled(std::string_view tag, std::string_view path = "") const {
        return all(tag, [&](Node& node) { return (path.empty() ? node : node.at(path)).get<T>()->enabled(); });
    }
};

/// Runs as authored, and again with the twins.
class OnAStrip : public testing::TestWithParam<bool> {
protected:
    static YardPlan with(std::string objects) { return on({.objects = std::move(objects)}); }
    static YardPlan on(YardPlan plan) {
        plan.wrapped = GetParam();
        return plan;
    }
};

}  // namespace tamsel
