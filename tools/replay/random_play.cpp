#include "replay/random_play.h"

#include <random>

#include "cutscenes/cutscene.h"
#include "level/controller.h"
#include "replay/observer.h"
#include "replay/simulation.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr std::uint64_t kLongestSilence = std::uint64_t{30} * engine::kTicksPerSecond;

/// The game is waiting for a particular tap or drag, and shows which.
bool promptsThePlayer() {
    if (cutsceneRuns()) {
        const cinemaScene& scene = *cinemaScene::m_instance;
        return scene.awaitsTap() || scene.m_waitMoveHandAction || scene.m_waitMoveHandAction_2;
    }
    return game::m_instance && inSubScene(0, 1) && !game::m_instance->m_teach_useDragMap;
}

/// The player can play, or can leave.
bool gameAnswers() {
    if (playerIsFree() || promptsThePlayer()) return true;
    // In a level the buttons are dead while it is locked or a cut-scene runs, unless they are a popup's.
    const Ref<game> controller = game::m_instance;
    const bool popup = controller && (controller->m_gamePause || controller->m_gamestate == GameState::game_over);
    const bool deadButtons = controller && !popup && (controller->m_sysAction || cutsceneRuns());
    return !deadButtons && !placesOfButtons().empty();
}

class Monkey {
public:
    explicit Monkey(Simulation& simulation)
        : m_simulation(simulation), m_random(simulation.seed() + static_cast<std::uint32_t>(simulation.ticksRun())) {}

    void act() {
        const float choice = between(0.f, 1.f);
        const std::optional<Vec2> tip = placeOfTip();
        const std::vector<Vec2> buttons = placesOfButtons();
        // Buttons mostly lead out of a level, so there they are pressed seldom.
        const bool playing = game::m_instance && !game::m_instance->isGamePause();
        if (!buttons.empty() && choice < (playing ? 0.005f : 0.3f))
            m_simulation.tap(buttons[m_random() % buttons.size()]);
        else if (tip && choice < 0.45f)
            m_simulation.tap(*tip);
        else if (choice < 0.7f)
            m_simulation.tap(anywhere());
        else
            m_simulation.drag(anywhere(), {between(-5.f, 5.f), between(0.f, 1.f) < 0.15f ? between(-4.f, 4.f) : 0.f});
        // Now a flurry, now a pause that lets her arrive.
        m_simulation.wait(between(0.f, 1.f) < 0.6f ? between(0.f, 0.3f) : between(0.5f, 3.f));
    }

private:
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(m_random() % 10'001) / 10'000.f;
    }
    Vec2 anywhere() { return Vec2{between(-0.5f, 0.5f), between(-0.5f, 0.5f)} * engine::kScreenUnits; }

    Simulation& m_simulation;
    std::mt19937 m_random;
};

}  // namespace

void playAtRandom(Simulation& simulation, float seconds) {
    Monkey monkey(simulation);
    const std::uint64_t end = simulation.ticksRun() + static_cast<std::uint64_t>(seconds * engine::kTicksPerSecond);
    std::uint64_t lastAnswer = simulation.ticksRun();
    while (simulation.ticksRun() < end && simulation.complaints.empty()) {
        monkey.act();
        if (gameAnswers()) lastAnswer = simulation.ticksRun();
        if (simulation.ticksRun() - lastAnswer > kLongestSilence)
            throw engine::Error("for 30 seconds the player could neither play nor leave");
    }
}

}  // namespace tamsel
