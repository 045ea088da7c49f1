/*
 * Gives engine tests a bare world, a component with scriptable callbacks and a font with
 * predictable widths. A test defines its assets as text, spawns nodes from them, ticks the world
 * and compares the trace that its callbacks left. Log messages are gathered on the side, and a
 * test passes only if none is left at its end.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Does whatever a test hands it.
class Scripted final : public Component {
public:
    // A callback left empty is skipped, so a test sets just the ones it watches.
    std::function<void()> onStart, onStep, onLateStep;

    void start() override { run(onStart); }
    void step() override { run(onStep); }
    void lateStep() override { run(onLateStep); }

private:
    static void run(const std::function<void()>& action) {
        if (action) action();
    }
};

/// A bare world with no assets but those that a test defines.
class EngineTest : public testing::Test {
protected:
    // A test that expects a message must remove it with takeLog() before it ends.
    void TearDown() override { EXPECT_THAT(logged, IsEmpty()); }

    void tick(int count = 1) {
        for (; count > 0; --count) world.tick();
    }

    // The entry is copied into the callback, but the trace belongs to the fixture, so the callback
    // must not outlive it.
    std::function<void()> note(const std::string& entry) {
        return [this, entry] { trace.push_back(entry); };
    }
    // Empties the trace as well, so that the next check sees only what came after this one.
    std::vector<std::string> takeTrace() { return std::exchange(trace, {}); }
    std::vector<std::string> takeLog() { return std::exchange(logged, {}); }

    void define(std::string_view file, std::string text) { world.assets().define(file, std::move(text)); }
    Node& spawn(std::string json) {
        define("spawned.json", std::move(json));
        return instantiate(loadTemplate("spawned"));
    }

    // Members are destroyed in reverse order: these lists come first because the listener writes
    // to them, even while the world is being torn down.
    std::vector<std::string> trace, logged;
    LogListener listener{[this](Severity, std::string_view message) { logged.emplace_back(message); }};
    World world{"/nonexistent", "/nonexistent/store", 1, {}};
};

/// Every character is half the font size wide.
class EvenType final : public FontMetrics {
public:
    // At size 10 each character is 5 wide, so a word of four takes 20.
    float advance(char32_t /*character*/, Font font) override { return font.size / 2.f; }
    bool hasGlyph(char32_t /*character*/) override { return true; }
};

}  // namespace engine
