#pragma once

#include <string>
#include <vector>

#include "cutscenes/cutscene.h"
#include "engine/animation.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/utils.h"
#include "support/stage.h"

namespace tamsel {

inline constexpr float kFloor = -2.56f;

/// A node that stands on the floor. `keys` are further keys of its description.
std::string thing(std::string_view tag, float x, std::string_view keys = {});
/// The same with a template.
std::string placed(std::string_view path, std::string_view tag, float x, std::string_view keys = {});
/// An actor of no class, with the puppet "Graphics/action".
std::string extra(std::string_view actor, float x);
std::string npc(std::string_view actor, float x);

struct Scenery {
    std::vector<std::string> nodes{};  ///< Children of the world node.
    int level = 1, subScene = 1;
    std::string mapFields{};
};

/// A level with one flat floor, and the heroine at x = -2.
class Theatre : public Stage {
public:
    explicit Theatre(const Scenery& scenery = {});

    static constexpr int kPlainId = 5;

    void write(const std::string& source, int id = kPlainId);
    void begin(const std::string& source, int id = kPlainId);
    /// Plays frames between two waits, and returns the seconds that they took. The cut-scene goes on.
    float time(const std::string& frames, int id = kPlainId);
    /// Plays an empty cut-scene to its end.
    void conclude(int id);

    static bool running() { return Utils::m_instance->m_cinemaState; }
    static int frame() { return cinemaScene::m_instance->framesRun(); }
    static Node& overlay(std::string_view path) { return cinemaScene::m_instance->node().at(path); }
};

/// The first node of the map with that tag, active or not.
Node& tagged(std::string_view tag);
inline Node& actor(const std::string& name) { return tagged("cinemaNpc_" + name); }
std::string clipOf(const Node& node);
inline game& controller() { return *game::m_instance; }
inline player& heroine() { return *player::m_instance; }

}  // namespace tamsel
