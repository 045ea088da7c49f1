#include "level/row.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "shell/data.h"

namespace tamsel {
namespace {

using engine::Error;
using engine::Json;

constexpr float kStripY = -5.76f;           // Height 0, just below the screen.
constexpr float kRootDepth = data::Tile_W;  // Paper goes on below height 0, so that a lifted tile shows no end.
constexpr float kShadowZ = 0.4f, kEdgeZ = -0.01f, kRoadZ = -0.1f;
constexpr float kLeastGradient = 0.3f, kGreatestGradient = 0.5f;  // Beyond them the heroine's probes lose a slope.
constexpr float kThinnestLedge = 0.4f;
constexpr char kGap = '.', kContinued = '-';

/// One tile of a row. Lengths are in world units, from the strip's origin.
struct Tile {
    int column = 0, span = 1;
    int storey = 1;  ///< Its place among the tiles of its column.
    float left = 0.f, right = 0.f;
    float floor = 0.f;  ///< At the left end.
    float rise = 0.f;
    float bottom = -kRootDepth;
    bool gap = false;
    Json keys = Json::object();  ///< Of its node, as the legend gave them.

    float width() const { return right - left; }
    Vec2 middle() const { return {0.5f * (left + right), floor + 0.5f * rise}; }
    float depth() const { return middle().y - bottom; }
};

template <class T>
T take(Json& object, const char* key, T fallback) {
    if (!object.contains(key)) return fallback;
    T value = object[key].get<T>();
    object.erase(key);
    return value;
}

int stripNumber(const std::string& name) {
    if (name.size() != 4 || !name.starts_with("map") || name[3] < '0' || name[3] > '9')
        throw Error("a node with a \"row\" is named \"map\" and a digit");
    return name[3] - '0';
}

/// What a character of the row stands for: a list of one or more tiles.
Json meaningOf(char symbol, const Json& legend) {
    if (const auto entry = legend.find(std::string(1, symbol)); entry != legend.end())
        return entry->is_array() ? *entry : Json::array({*entry});
    if (symbol == kGap) return Json::array({{{"gap", true}}});
    if (symbol >= '1' && symbol <= '9') return Json::array({{{"height", symbol - '0'}}});
    if (symbol >= 'a' && symbol <= 'i') return Json::array({{{"height", symbol - 'a' + 1.5}}});
    throw Error(fmt::format("the legend lacks \"{}\"", symbol));
}

/// Completes a tile, of which only the place in the row is known, from its entry in the legend.
Tile shaped(Tile tile, Json entry) {
    tile.gap = take(entry, "gap", false);
    if (!tile.gap && !entry.contains("height")) throw Error("a tile of the legend needs a \"height\"");
    const float height = take(entry, "height", 0.f);
    tile.floor = height * data::Tile_W;
    tile.rise = (take(entry, "to", height) - height) * data::Tile_W;
    if (entry.contains("thickness")) tile.bottom = tile.middle().y - take(entry, "thickness", 0.f) * data::Tile_W;
    tile.keys = std::move(entry);

    if (tile.depth() < kThinnestLedge) throw Error("a ledge is at least a third of a tile thick");
    const float gradient = std::abs(tile.rise) / tile.width();
    if (gradient > 0.f && (gradient < kLeastGradient || gradient > kGreatestGradient + 0.001f))
        throw Error("a slope rises between 0.3 and 0.5 of its width");
    return tile;
}

std::vector<Tile> readTiles(const std::string& row, const Json& legend) {
    const auto columns = static_cast<int>(row.size());
    const auto boundary = [&](int column) { return static_cast<float>(19.2 * column / columns - 9.6); };
    std::vector<Tile> tiles;
    for (int column = 0, span = 1; column < columns; column += span) {
        span = static_cast<int>(std::min(row.find_first_not_of(kContinued, column + 1), row.size())) - column;
        Tile place{.column = column, .span = span, .left = boundary(column), .right = boundary(column + span)};
        for (const Json& entry : meaningOf(row[column], legend)) {
            tiles.push_back(shaped(place, entry));
            ++place.storey;
            if (tiles.back().rise != 0.f && (column == 0 || column + span == columns))
                throw Error("a slope cannot begin or end a row");
        }
    }
    return tiles;
}

/// How far below a tile's floor the paper of the next column meets it, or -1.
float seamFrom(const Tile& tile, const std::vector<Tile>& tiles) {
    const int next = (tile.column + tile.span) % (tiles.back().column + tiles.back().span);
    const float floor = tile.floor + tile.rise;
    for (const Tile& other : tiles)
        if (other.column == next && !other.gap && other.bottom <= tile.bottom && other.floor > tile.bottom)
            return std::max(0.f, floor - other.floor);
    return -1.f;
}

/// Writes the nodes of one strip's tiles.
class TileWriter {
public:
    TileWriter(int shade, const std::vector<Tile>& tiles)
        : m_shade(shade),
          m_paper(fmt::format("$paper{}", shade)),
          m_trim(fmt::format("$trim{}", shade)),
          m_tiles(tiles) {}

    /// `riders` stand on the tile.
    Json write(const Tile& tile, const Json& riders) const {
        Json node{{"name", std::to_string(tile.column)}, {"at", {tile.middle().x, tile.middle().y, 0.f}}};
        Json keys = tile.keys;
        Json children = take(keys, "children", Json::array());
        children.insert(children.end(), riders.begin(), riders.end());
        if (!children.empty()) node["vars"] = {{"paper", m_paper}, {"trim", m_trim}};
        if (!tile.gap) children = tile.rise == 0.f ? block(tile, node, children) : slope(tile, node, children);
        node["children"] = std::move(children);
        node.update(keys, true);
        return node;
    }

private:
    static Json road(float length) {
        return {{"name", "road"}, {"scale", {length / data::Tile_W, 1.f}}, {"Sprite", Json::object()}};
    }

    /// Gives `node` its sheet, and `children` the two other passes.
    void addPaper(const Tile& tile, Json& node, Json& children) const {
        const Json shape{{"size", {tile.width(), tile.depth()}}, {"rise", tile.rise}};
        const auto pass = [&](Json fields) {
            fields.update(shape);
            return fields;
        };
        node["PaperSheet"] = pass({{"paper", m_paper},
                                   {"motif", "$motif"},
                                   {"edgeShadow", "art/strip/paper/edge_shadow"},
                                   {"seed", m_shade * 100 + tile.column}});
        const Json shadow =
            pass({{"corner", "art/strip/paper/shadow_corner"}, {"side", "art/strip/paper/shadow_side"}});
        const Json edge = pass({{"paper", m_paper},
                                {"trim", m_trim},
                                {"scallops", fmt::format("art/strip/paper/scallops{}", tile.column % 2)},
                                {"cap", "art/strip/paper/cap"},
                                {"stitches", "art/strip/paper/stitches"},
                                {"seamFrom", seamFrom(tile, m_tiles)}});
        children.push_back({{"name", "shadow"}, {"at", {0.f, 0.f, kShadowZ}}, {"PaperShadow", shadow}});
        children.push_back({{"name", "edge"}, {"at", {0.f, 0.f, kEdgeZ}}, {"PaperEdge", edge}});
    }

    /// Each of these two completes `node` and returns its children.
    Json block(const Tile& tile, Json& node, Json children) const {
        node["BoxCollider"] = {{"size", {tile.width(), tile.depth()}}, {"offset", {0.f, -0.5f * tile.depth()}}};
        children.push_back(road(tile.width()));
        addPaper(tile, node, children);
        return children;
    }

    /// The tile is tilted, as the heroine expects, and all but its floor is turned back upright.
    Json slope(const Tile& tile, Json& node, Json riders) const {
        const float angle = std::atan2(tile.rise, tile.width()) * engine::kDegreesPerRadian;
        const float length = std::hypot(tile.rise, tile.width());
        const float half = 0.5f * tile.width(), lift = 0.5f * tile.rise;
        node["tag"] = data::tag_slope;
        node["rotation"] = angle;

        Json upright{{"name", "upright"}, {"rotation", -angle}};
        const Json corners{{-half, -tile.depth()}, {half, -tile.depth()}, {half, lift}, {-half, -lift}};
        riders.push_back({{"name", "body"}, {"PolygonCollider", {{"points", corners}}}});
        riders.push_back(landing(tile));
        addPaper(tile, upright, riders);
        upright["children"] = std::move(riders);
        return Json::array({road(length),
                            {{"name", "pos0"}, {"at", {-0.5f * length, 0.f}}},
                            {{"name", "pos1"}, {"at", {0.5f * length, 0.f}}},
                            std::move(upright)});
    }

    /// A scrap of level floor over a slope's upper end, where her probe leaves the slope before her feet do.
    static Json landing(const Tile& tile) {
        constexpr float kLength = 0.15f;
        const float x = std::copysign(0.5f * (tile.width() - kLength), tile.rise);
        return {{"name", "road"},
                {"tag", data::tag_road},
                {"at", {x, 0.5f * std::abs(tile.rise), kRoadZ}},
                {"BoxCollider", {{"size", {kLength, data::roadBoxColH}}}}};
    }

    int m_shade;
    std::string m_paper, m_trim;
    const std::vector<Tile>& m_tiles;
};

/// Takes what stands on a tile out of "on", where its key is "5", or "5/2" for the second tile of column 5.
Json takeRiders(Json& on, const Tile& tile) {
    const std::string key =
        tile.storey == 1 ? std::to_string(tile.column) : fmt::format("{}/{}", tile.column, tile.storey);
    const Json riders = take(on, key.c_str(), Json::array());
    return riders.is_array() ? riders : Json::array({riders});
}

Json writeTiles(const std::vector<Tile>& tiles, int shade, Json on) {
    const TileWriter writer(shade, tiles);
    Json nodes = Json::array();
    for (const Tile& tile : tiles) {
        const Json riders = takeRiders(on, tile);
        if (!tile.gap || !riders.empty() || !tile.keys.empty()) nodes.push_back(writer.write(tile, riders));
    }
    if (!on.empty()) throw Error(fmt::format("\"on\" names \"{}\", where no tile begins", on.begin().key()));

    // The ring closes by the widths of its end tiles, and a gap has none: an empty tile marks the end instead.
    const auto markEnd = [&](const Tile& tile, float x) {
        if (tile.gap) nodes.push_back({{"name", "end"}, {"at", {x, 0.f, 0.f}}});
    };
    markEnd(tiles.front(), -data::kHalfScreenW);
    markEnd(tiles.back(), data::kHalfScreenW);
    return nodes;
}

}  // namespace

void expandRow(Json& strip) try {
    const int number = stripNumber(strip.value("name", ""));
    const std::string row = take(strip, "row", std::string());
    if (row.empty()) throw Error("a row cannot be empty");
    const std::vector<Tile> tiles = readTiles(row, take(strip, "legend", Json::object()));
    const int shade = take(strip, "shade", number);
    const Json nodes = writeTiles(tiles, shade, take(strip, "on", Json::object()));

    strip.emplace("layer", data::LayerId_map1 + number - 1);
    strip.emplace("at", Json::array({0.f, kStripY, number - 1}));
    Json& children = strip.emplace("children", Json::array()).first.value();
    children.insert(children.end(), nodes.begin(), nodes.end());
} catch (const Json::exception& wrongType) {
    throw Error(wrongType.what());
}

}  // namespace tamsel
