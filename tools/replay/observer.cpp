/*
 * Answers a script's questions about the running game from the scene and the game's own instances.
 * readCondition reads a condition's operands from the line at once and returns a function that
 * looks at the game afresh on each call, so it can be asked again as the game moves on. Some
 * conditions hold a reference to the simulation, which must outlive them. Places are found by one
 * path: nodes seen on the screen, projected to pixels, then turned into units around the screen's
 * centre.
 */
#include "replay/observer.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <glm/geometric.hpp>

#include "cutscenes/cutscene.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/enum_names.h"
#include "engine/label.h"
#include "heroine/player.h"
#include "heroine/tip.h"
#include "level/controller.h"
#include "level/strips.h"
#include "replay/simulation.h"
#include "replay/words.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kPlaceTolerance = 0.1f;

// A button is measured at its offset and any other node at its origin. The node's layer decides
// which view projects it.
Vec2 screenPointOf(const Node& node) {
    const Ref<Button> button = node.get<Button>();
    return engine::viewOf(node.layer())(node.transform()(button ? button->offset : Vec2{}));
}

// The screen's centre becomes (0, 0). With 100 pixels to a unit, a point 200 pixels right of the
// centre has x = 2.
Vec2 inUnits(Vec2 screenPoint) { return (screenPoint - 0.5f * engine::kScreenPixels) / engine::kPixelsPerUnit; }

bool onScreen(const Node& node) { return engine::Rect{{}, engine::kScreenPixels}.contains(screenPointOf(node)); }

// The hit test at the button's own point must find this very node. A button whose point is taken
// by another node, such as a popup above it, does not count.
bool pressable(Node& node) {
    const Ref<Button> button = node.get<Button>();
    return button && button->enabled() && onScreen(node) && engine::hitInterface(screenPointOf(node)) == node;
}

template <class Test>
std::vector<Node*> nodesOnScreen(Test test) {
    std::vector<Node*> nodes;
    engine::World::current().scene().root().visit(false, [&](Node& node) {
        if (test(node) && onScreen(node)) nodes.push_back(&node);
    });
    return nodes;
}

std::vector<Node*> nodesNamed(const std::string& nameOrPath) {
    // The slash in front makes whole names match: "bar/text" finds "title/bar/text" but not
    // "title/sidebar/text".
    const std::string ending = "/" + nameOrPath;
    return nodesOnScreen([&](const Node& node) {
        // The node's own name is compared first, which spares building the path of nodes that
        // cannot match. An empty name would pass that comparison, so it is ruled out before.
        return !node.name().empty() && ending.ends_with(node.name()) && ("/" + node.path()).ends_with(ending);
    });
}

// Callers read game::m_instance right after this test, so it must stay part of it.
bool inLevel() { return engine::sceneName() == "game" && game::m_instance; }

template <class Enum>
Enum readName(Words& words, std::string_view what) {
    // `what` serves both errors, the missing word and the wrong one, so it needs its article: "x"
    // is not a prop.
    const std::string name = words.word(what);
    if (const std::optional<Enum> value = engine::enumFromName<Enum>(name)) return *value;
    throw engine::Error(fmt::format("\"{}\" is not {}", name, what));
}

Condition readLevel(Words& words, Simulation& simulation) {
    const int level = words.integer();
    // The sub-scene may be left out; -1 then stands for any.
    const int subScene = words.nextIsNumber() ? words.integer() : -1;
    return [=, &simulation] {
        const Simulation::Place place = simulation.placeEntered();
        return inLevel() && place.level == level && (subScene < 0 || place.subScene == subScene);
    };
}

Condition readReward(Words& words) {
    // A negative number turns into a huge one here, so the single comparison below refuses both
    // ends. It must happen while reading, as the returned function indexes without a test.
    const auto id = static_cast<std::size_t>(words.integer());
    if (id >= std::tuple_size_v<decltype(Utils::m_saveRewardData)>) throw engine::Error("there is no such reward");
    return [id] { return Utils::m_instance && Utils::m_instance->m_saveRewardData[id]; };
}

/// Conditions on the level and the heroine. Empty when `name` is none of them.
Condition levelCondition(const std::string& name, Words& words, Simulation& simulation) {
    // Nothing is read from the line until a name matches, so the words are still there for
    // appCondition when none does. Operands in a capture list are read once, as the function is
    // made.
    if (name == "level") return readLevel(words, simulation);
    if (name == "free") return playerIsFree;
    if (name == "tip") return [] { return placeOfTip().has_value(); };
    if (name == "lost") return [] { return inLevel() && game::m_instance->m_gamestate == GameState::game_over; };
    if (name == "heroine")
        return [state = readName<PlayState>(words, "a state of the heroine")] {
            return player::m_instance && player::m_instance->m_state == state;
        };
    if (name == "carries")
        return [kind = readName<propKeyType>(words, "a prop")] { return inLevel() && game::m_instance->carries(kind); };
    if (name == "at")
        return [place = words.point()] {
            // Within 0.1 units in any direction is near enough; the strip condition below applies
            // the same limit to x alone.
            return player::m_instance &&
                   glm::distance(Vec2(player::m_instance->node().position()), place) <= kPlaceTolerance;
        };
    if (name == "strip")
        return [number = words.integer(), x = words.number()] {
            // A strip with that number may be absent, so it is looked up before its x is read.
            return inLevel() && findStrip(number) && std::abs(findStrip(number)->x() - x) <= kPlaceTolerance;
        };
    if (name == "cutscene")
        return [id = words.nextIsNumber() ? words.integer() : -1] {
            // Without a number any cut-scene will do. cutsceneRuns comes first because it also
            // makes sure that the instance exists.
            return cutsceneRuns() && (id < 0 || cinemaScene::m_instance->m_curcinemaId == id);
        };
    // An empty function means that the name is not known here, which readCondition tests for.
    return {};
}

/// Conditions on the screen and on what is kept. Empty when `name` is none of them.
Condition appCondition(const std::string& name, Words& words, Simulation& simulation) {
    if (name == "won") return [&simulation] { return simulation.won(); };
    if (name == "quit") return [&simulation] { return simulation.world().quitRequested(); };
    if (name == "scene")
        return [scene = words.word("a scene's name")] {
            return engine::sceneName() == scene && !engine::World::current().sceneIsFresh();
        };
    if (name == "shown") return [path = words.word("a node's name")] { return !nodesNamed(path).empty(); };
    if (name == "clip")
        return [path = words.word("a node's name"), clip = words.word("a clip")] {
            const std::vector<Node*> nodes = nodesNamed(path);
            // One match among the nodes of that name is enough; those without a skeleton are
            // passed over.
            return std::any_of(nodes.begin(), nodes.end(), [&](const Node* node) {
                const Ref<engine::Skeleton> puppet = node->get<engine::Skeleton>();
                return puppet && puppet->clipName() == clip;
            });
        };
    if (name == "text")
        return [text = words.word("a text")] {
            // Part of a label's text is enough: "Go" is also found in "Go on". Case counts.
            return !nodesOnScreen([&](const Node& node) {
                        return node.get<Label>() && node.get<Label>()->text.find(text) != std::string::npos;
                    }).empty();
        };
    if (name == "reward") return readReward(words);
    if (name == "saved")
        return [&simulation, key = words.word("a key"), value = words.word("a value")] {
            // Opened again on each call, so the condition sees what has reached the file and not
            // what the game still holds in memory.
            const engine::Preferences onDisk(simulation.dataFolder() + std::string(kStoreFile));
            // The number's text is the fallback for getString, so that a value kept as a number
            // can be compared with a word too.
            return onDisk.hasKey(key) && onDisk.getString(key, std::to_string(onDisk.getInt(key))) == value;
        };
    if (name == "file")
        return [file = simulation.dataFolder() + "/" + words.word("a file")] {
            return std::filesystem::is_regular_file(file);
        };
    return {};
}

}  // namespace

// "not" is taken only in front of the name. The name is tried among the level's conditions first,
// then among the app's; a word that neither knows is an error while the script is read, not when
// the condition is asked.
Condition readCondition(Words& words, Simulation& simulation) {
    const bool negated = words.take("not");
    const std::string name = words.word("a condition");
    Condition condition = levelCondition(name, words, simulation);
    if (!condition) condition = appCondition(name, words, simulation);
    if (!condition) throw engine::Error(fmt::format("unknown condition \"{}\"", name));
    return negated ? Condition(std::not_fn(condition)) : condition;
}

std::optional<Vec2> placeOf(const std::string& nameOrPath) {
    const std::vector<Node*> nodes = nodesNamed(nameOrPath);
    if (nodes.empty()) return std::nullopt;
    // Several nodes may share a name. The first that can be pressed wins, otherwise the first
    // found, so a node that is no button still has a place.
    const auto button = std::find_if(nodes.begin(), nodes.end(), [](Node* node) { return pressable(*node); });
    return inUnits(screenPointOf(button == nodes.end() ? *nodes.front() : **button));
}

std::optional<Vec2> placeOfTip() {
    if (!player::m_instance) return std::nullopt;
    const std::vector<Node*> tips = nodesOnScreen([](const Node& node) {
        const Ref<BoxCollider> box = node.get<BoxCollider>();
        // Either mark makes a tip, the tag or the layer, but it also needs a collider that is
        // switched on.
        const bool isTip = node.hasTag(data::tag_tip) || node.layer() == data::LayerId_tip;
        // A node scaled to nothing has a determinant of 0: it is active but shows nothing, so it
        // is left out.
        return isTip && box && box->enabled() && node.transform().determinant() != 0.f;
    });
    const auto distance = [heroine = Vec2(player::m_instance->node().position())](const Node* node) {
        return glm::distance(Vec2(node->position()), heroine);
    };
    const auto nearest =
        std::min_element(tips.begin(), tips.end(), [&](Node* a, Node* b) { return distance(a) < distance(b); });
    // With no tips min_element returns the end, which must not be read.
    if (nearest == tips.end()) return std::nullopt;
    const Node& node = **nearest;
    // The distance is measured from the node, but the place returned is the collider's centre,
    // where a tap meets it.
    return inUnits(engine::viewOf(node.layer())(node.transform()(node.get<BoxCollider>()->offset())));
}

std::vector<Vec2> placesOfButtons() {
    std::vector<Vec2> places;
    for (const Node* node : nodesOnScreen(pressable)) places.push_back(inUnits(screenPointOf(*node)));
    return places;
}

bool playerIsFree() {
    // A pending scene load rules her out first, since the present level is about to go.
    if (!inLevel() || !player::m_instance || engine::sceneLoadPending()) return false;
    const game& controller = *game::m_instance;
    const player& heroine = *player::m_instance;
    // Idle alone is not enough: she must also stand on the ground, and the level must be neither
    // locked nor paused.
    return controller.m_gamestate == GameState::game_play && !controller.m_sysAction && !controller.isGamePause() &&
           heroine.m_state == PlayState::idle && heroine.m_isGrounded;
}

// Both the flag and the instance are needed, and callers rely on this before they read
// cinemaScene::m_instance.
bool cutsceneRuns() { return Utils::m_instance && Utils::m_instance->m_cinemaState && cinemaScene::m_instance; }

bool cutsceneAwaitsTap() { return cutsceneRuns() && cinemaScene::m_instance->awaitsTap(); }

std::string describeGame() {
    std::string text = fmt::format("scene \"{}\"", engine::sceneName());
    // Outside a level there is no controller to read, so the scene's name is all.
    if (!inLevel()) return text;
    const game& controller = *game::m_instance;
    text +=
        fmt::format(", level {} {}, {}", currentLevel(), currentSubScene(), engine::enumName(controller.m_gamestate));
    if (controller.m_sysAction) text += ", locked";
    if (controller.m_gamePause) text += ", paused";
    if (cutsceneRuns())
        text += fmt::format(", cut-scene {} at frame {}", cinemaScene::m_instance->m_curcinemaId,
                            cinemaScene::m_instance->framesRun());
    if (const Ref<player> heroine = player::m_instance)
        text += fmt::format(", heroine {} at {:.2f} {:.2f} on layer {}", engine::enumName(heroine->m_state),
                            heroine->node().x(), heroine->node().y(), heroine->m_standMapLayerId);
    if (const std::optional<Vec2> place = placeOfTip())
        text += fmt::format(", tip at {:.2f} {:.2f}", place->x, place->y);
    for (const propKeyType kind : controller.m_dict_getPropKeyList)
        text += fmt::format(", carries {}", engine::enumName(kind));
    // Counts from 1 to the first number without a strip. Only the first round writes the heading,
    // which gives ", strips at 1.00 2.50".
    for (int number = 1; findStrip(number); ++number)
        text += fmt::format("{} {:.2f}", number == 1 ? ", strips at" : "", findStrip(number)->x());
    return text;
}

}  // namespace tamsel
