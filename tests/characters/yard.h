#pragma once

#include <string>
#include <vector>

#include "characters/surroundings.h"
#include "engine/animation.h"
#include "level/controller.h"
#include "support/stage.h"

namespace tamsel {

// The floors of the two strips. The heroine starts on the lower one, so the upper one can be dragged.
inline constexpr float kLower = -2.56f, kUpper = 1.28f;

/// A template at a point of the world. `overrides` are further keys of its node.
struct Actor {
    std::string path;
    Vec2 at;
    std::string overrides{};
    bool listed = true;  ///< In the enemy list, so that it gets a twin.
};

struct YardPlan {
    std::vector<Actor> cast{};
    float heroineX = 0.f;
    /// Fifteen tiles from x = -8.96: '#' is floor, '+' floor one tile higher and '.' a gap.
    std::string lower = "###############", upper = "###############";
    int level = 1, subScene = 1;
    std::string extra{};  ///< Further children of the world node.
    std::string mode = "common";
};

/// A small level with two floors, in which every cut-scene only waits half a second.
class Yard : public Stage {
public:
    Yard();
    explicit Yard(const YardPlan& plan) : Yard() { open(plan); }

    void open(const YardPlan& plan);
    /// From a script's text, to which the end is added.
    void defineCutscene(int id, const std::string& frames);

    /// Every active T of the level, in the order of the tree.
    template <class T>
    static std::vector<Ref<T>> all() {
        return game::m_instance->layer_map->getAllInChildren<T>();
    }
    /// The first T on screen.
    template <class T>
    static T& the() {
        for (const Ref<T>& each : all<T>())
            if (onScreen(each->node())) return *each;
        throw engine::Error("no such character is on screen");
    }

    static player& heroine() { return *player::m_instance; }
    static bool heroineDied() { return heroine().m_state == PlayState::died; }
    /// -1 when none runs.
    static int runningCutscene();

    void walkHeroineTo(float x);
    /// Taps the tip on show, once there is one.
    void tapTip();
    [[nodiscard]] static bool tipShown();
    /// Whether a cut-scene has begun and ended.
    [[nodiscard]] bool sitThroughCutscene();
    /// Gives her props without the ceremony.
    static void give(const std::vector<propKeyType>& props);
};

}  // namespace tamsel
