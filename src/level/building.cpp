/*
 * Builds a sub-scene from its asset and fills it. The strips of each world become rings of double
 * width, with linked twins for the actors on them, and the heroine and ducks appear at the markers
 * of the current world. initMap() keeps a fixed order: the asset first, then the rings, the
 * actors, and the camera, which needs the heroine. The other worlds are hidden last.
 */
#include <fmt/core.h>

#include <algorithm>

#include "characters/duck.h"
#include "engine/camera.h"
#include "heroine/follow_camera.h"
#include "heroine/player.h"
#include "level/arrow_program.h"
#include "level/controller.h"
#include "level/flip_door.h"
#include "level/map_data.h"
#include "level/pairing.h"
#include "level/sliding_door.h"
#include "level/strip_tile.h"
#include "level/strips.h"
#include "level/twins.h"
#include "mechanisms/bystanders.h"
#include "mechanisms/cupboard.h"
#include "mechanisms/interaction.h"
#include "mechanisms/split_objects.h"
#include "mechanisms/thrower.h"
#include "puzzles/ball_thrower.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

// An upper limit: the loops also stop at the first world that is missing, so worlds must be
// numbered without gaps.
constexpr int kWorldCount = 4;
constexpr float kElevatorTop = 12.f;

bool pairRooms(const Node& one, const Node& other) {
    const auto first = one.get<commonJiaoHuSwitch>(), second = other.get<commonJiaoHuSwitch>();
    // Testing one side suffices, because the other is its copy and carries the same components.
    if (!first) return false;
    first->initLinkData(second->node());
    second->initLinkData(first->node());
    return true;
}

struct TwinKind {
    std::string_view child;
    bool (*pair)(const Node&, const Node&);
};

// The order counts: a tile is paired by the first row whose child it has, and further matches on
// that tile are not looked at.
constexpr TwinKind kTwinKinds[] = {
    {data::actor_bird, pairIfCarried<sceneActorAction>},
    {data::actor_rotateRoom, pairRooms},
    {data::actor_rockManager, pairIfCarried<rockManager>},
    {data::actor_guizi, pairIfCarried<cupboard>},
    {data::actor_pintu, pairIfCarried<pintuLogic>},
    {data::actor_noteRockManager, pairIfCarried<noteRockManager>},
    {data::actor_pintu2, pairIfCarried<pintuLogic>},
    {data::tag_moveArrow, pairIfCarried<arrowPhyMove>},
    {data::tag_mapFlip, pairIfCarried<mapFlip>},
    {data::tag_mapMove, pairIfCarried<mapMove>},
};

void pairFirstTwin(const Node& tile, const Node& copy) {
    const auto* kind = std::ranges::find_if(kTwinKinds, [&](const TwinKind& k) { return !!tile.find(k.child); });
    if (kind != std::end(kTwinKinds)) kind->pair(tile.at(kind->child), copy.at(kind->child));
}

/// Numbers the tiles from the left, and doubles them into a ring two screens long.
void buildRing(const Node& strip) {
    std::vector<NodeRef> ring = strip.children();
    // Stable, so that tiles at the same x keep the order of the asset.
    std::ranges::stable_sort(ring, {}, [](const NodeRef& tile) { return tile->x(); });
    // Fixed before the loop, which appends to `ring`; a bound of ring.size() would grow along with
    // it and never be reached.
    const std::size_t authored = ring.size();
    for (std::size_t index = 0; index < authored; ++index) {
        // Refers to the node, not to the vector's element, so it stays valid when emplace_back()
        // reallocates.
        const Node& tile = *ring[index];
        ring.emplace_back(copyAt(tile, tile.x() + data::kScreenW));
        pairFirstTwin(tile, *ring.back());
    }
    // Six authored tiles become "0" to "5" and their copies "6" to "11", so tile i has its twin at
    // i + 6.
    for (std::size_t index = 0; index < ring.size(); ++index) ring[index]->setName(std::to_string(index));
    // Three separate passes: no init() runs while a tile still lacks its linkMap, and no initPos()
    // before all of them are initialised.
    for (const NodeRef& tile : ring) tile->add<linkMap>();
    for (const NodeRef& tile : ring) tile->get<linkMap>()->init(static_cast<int>(ring.size()));
    for (const NodeRef& tile : ring) tile->get<linkMap>()->initPos();
}

// Names the strips of world 0 that are not doubled into a ring; in other worlds each strip is.
bool staysAsAuthored(int world, std::string_view strip) {
    if (world != 0) return false;
    if (inSubScene(5, 0)) return strip == "map2";
    return inSubScene(23, 3) && (strip == "map3" || strip == "map4" || strip == "map7");
}

// The actor is placed beside the game's node, under the same parent, and not inside the level's
// "data".
Node& spawnActor(std::string_view asset, std::string_view name, Vec2 at) {
    Node& actor = engine::instantiate(Utils::m_instance->load(asset), {at, 0.f}, game::m_instance->node().parent());
    actor.setName(name);
    return actor;
}

}  // namespace

void game::initMap() {
    const std::string path = subScenePath(currentLevel(), currentSubScene());
    const Template asset = Utils::m_instance->load(path);
    if (!asset) throw engine::Error(fmt::format("there is no level \"{}\"", path));
    engine::instantiate(asset, layer_map->position(), layer_map).setName("data");

    for (int world = 0; world < kWorldCount && findWorld(world); ++world)
        for (const NodeRef& strip : stripsOf(*findWorld(world)))
            if (!staysAsAuthored(world, strip->name())) buildRing(*strip);

    // Only the current world's markers are used, and a missing marker means that the actor is not
    // spawned.
    if (const NodeRef world = currentWorld()) {
        if (const NodeRef marker = world->find("heroPos")) spawnActor("Player", "Player", marker->position());
        if (const NodeRef marker = world->find("duckPos")) spawnDucks(marker->position());
    }
    // Must follow the spawning above. The heroine is tested for, since a scene may have no
    // "heroPos".
    if (builtMap() && builtMap()->m_curGameMode == GameMode::elevator && player::m_instance)
        layer_camera->get<ConCamera>()->initData(player::m_instance->node(), kElevatorTop);
    hideOtherWorld();
}

void game::spawnDucks(Vec2 marker) {
    Node& first = spawnActor("duck", "Duck", marker);
    // The second duck stands at the twin position, so that the pair matches the doubled strips.
    Node& twin = spawnActor("duck", "copyduckDuck", {newTwinX(marker.x), marker.y});
    pairTwins<duck>(first, twin);
    m_hitWaterDuck = {first, twin};
    const bool duckIsHurt = onLevel(10);
    if (duckIsHurt) {
        first.get<duck>()->m_needSwitch = true;
        first.get<duck>()->m_tip.m_tipOffsetPosH = -0.4f;
    }
}

void game::hideOtherWorld() {
    // Sets both states, so it also shows the current world again if that was hidden before.
    for (int world = 0; world < kWorldCount && findWorld(world); ++world)
        findWorld(world)->setActive(world == Utils::m_instance->m_curWorldId);
}

}  // namespace tamsel
