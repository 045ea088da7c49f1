/*
 * Makes a strip endless by treating its tiles as a ring and moving them round as the strip moves.
 * After init has linked each tile to its neighbours and measured the distances, step lets wrap
 * place the neighbour on the side the strip moves away from, and closeGaps fetch tiles that wrap
 * missed. Both take the new place from previousX or nextX. The tiles also set up their own floor
 * colliders, rise on light beams on level 25, and flash or shake when a note sounds.
 */
#include "level/strip_tile.h"

#include <cmath>
#include <utility>

#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "level/beam_lift.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/tagged.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr float kFlashSeconds = 0.3f;

/// The child whose sprite flashes.
std::string_view flashingChild() { return onMusicLevel() ? "icon" : "road"; }

int flashSprite() {
    if (onLevel(20, 22)) return 124;
    if (onLevel(17)) return 155;
    return onLevel(18) ? 130 : 9;
}

Ref<Sprite> flashingSprite(const Node& tile) {
    const NodeRef child = tile.find(flashingChild());
    return child ? child->get<Sprite>() : Ref<Sprite>{};
}

bool isDoor(const Node& tile) { return hasNumberedTag(tile, "door", 0, data::doorMaxCount - 1); }

dragDir reversed(dragDir motion) {
    return motion == dragDir::left ? dragDir::right : motion == dragDir::right ? dragDir::left : motion;
}

}  // namespace

void dragLinkMaps::fields(Fields& field) { field("m_linkMapList", m_linkMapList); }

// Links the tile to its neighbours and measures how far off they are. The distances come from the
// places the tiles have now, so this must run before any tile of the ring is moved.
void linkMap::init(int tilelenth) {
    const int index = toInt(node().name());
    const auto ringTile = [&](int place) {
        return node().parent()->at(std::to_string(place % tilelenth)).get<linkMap>();
    };
    m_isFirstOne = index == 0;
    m_isEndOne = index == tilelenth - 1;
    // Adding tilelenth - 1 steps back by one without going negative: among 5 tiles, tile 0 gets 4
    // % 5 = 4 as its previous one, and tile 4 gets 5 % 5 = 0 as its next.
    m_prevLinkTarget = ringTile(index + tilelenth - 1);
    m_lastLinkTarget = ringTile(index + 1);
    m_prevDistance = std::abs(m_prevLinkTarget->node().x() - node().x());
    m_lastDistance = std::abs(m_lastLinkTarget->node().x() - node().x());

    const bool empty = node().childCount() == 0 || (currentLevel() >= data::m_MaxLevel_v1 && !node().find("road"));
    const Ref<BoxCollider> box = node().get<BoxCollider>();
    // An empty tile at either end keeps a half width of 0, so it adds no room of its own where the
    // ring closes.
    if (box && !(empty && (m_isFirstOne || m_isEndOne)))
        m_halfWidth = 0.5f * std::abs(box->size().x * node().worldScale().x);
    setUpFloor();
}

void linkMap::setUpFloor() {
    const NodeRef road = node().find("road");
    if (!road) {
        // Without a floor there is nothing to stand on, so the tile's own box is switched off,
        // except on a door.
        if (const Ref<BoxCollider> box = node().get<BoxCollider>(); box && !isDoor(node())) box->setEnabled(false);
        return;
    }
    road->add<BoxCollider>().setSize({data::Tile_W, data::roadBoxColH});
    road->setTag(data::tag_road);
    // Where a slope meets a level floor, the level one is hit first.
    road->setZ(road->z() - (node().localRotation().z == 0.f ? 0.1f : 0.09f));
    if (const Ref<Sprite> sprite = road->get<Sprite>()) sprite->visible = false;
    // Remembered so that resetRoadSprite can put the picture back after a flash.
    if (const Ref<Sprite> sprite = flashingSprite(node())) m_roadSpriteId = sprite->spriteId();
}

void linkMap::initPos() { attachPrevious(); }

void linkMap::start() { m_startPos = node().position(); }

void linkMap::step() {
    const game* controller = game::m_instance.get();
    if (!controller) return;
    if (controller->m_resetMap && Ctools::inWorld(node().position())) initPos();
    if (controller->m_gamestate == GameState::game_play) {
        wrap();
        // The beams hold still while a scripted action runs, and so do the leaves they hold up.
        if (onLevel(25) && !controller->m_dragMap && !controller->m_gamePause && !controller->m_sysAction)
            liftByBeam(node(), std::exchange(m_lightMoveup, false), m_startPos.y);
    }
    // Runs in every game state, because strips also move outside play.
    closeGaps();
}

void linkMap::wrap() {
    const game& controller = *game::m_instance;
    // A tile in view may place a neighbour in each tick; once out of view it may do so one more
    // time. With a half width of 1, out of view begins 2 units beyond the screen's edge.
    if (std::abs(node().x()) < data::kHalfScreenW + 2.f * m_halfWidth) changepos = false;
    if (changepos) return;
    const int layer = node().layer();
    dragDir motion = controller.m_dragState;
    if (mapData::inMode(GameMode::note_linkMode)) {
        // The partner strip moves last, so the drag state is the reverse of the touched strip's motion.
        if (layer == controller.m_curDragMapiD) motion = reversed(motion);
    } else if (mapData::inMode(GameMode::moveLinkMap)) {
        // Linked strips can move in different directions, so each reads its own entry, counted
        // from LayerId_map1. An entry that is still leaves the common drag state in force.
        const int linked = data::isStripLayer(layer) && controller.m_linkMapDragState != dragDir::none
                               ? controller.m_linkMapSingleLayeMoveState[layer - data::LayerId_map1]
                               : game::kStripStill;
        if (linked != game::kStripStill) motion = linked == game::kStripRight ? dragDir::right : dragDir::left;
    } else if (neverWraps()) {
        return;
    }
    attach(motion);
}

bool linkMap::neverWraps() const { return node().layer() == data::LayerId_map2 && onLevel(6); }

// A strip that moves right opens a gap on its left, so the previous tile is placed there, and the
// reverse for left. A tile that has already gone beyond the edge on the gap's side places nothing.
void linkMap::attach(dragDir motion) {
    const float edge = data::kHalfScreenW + 2.f * m_halfWidth;
    if (motion == dragDir::right && node().x() > -edge) attachPrevious();
    if (motion == dragDir::left && node().x() < edge) attachNext();
}

// Snaps and cut-scenes move a strip without a drag state, and by more than the tile or two that a drag keeps in hand.
void linkMap::closeGaps() {
    constexpr float kWatched = data::kHalfScreenW + 3.f * data::Tile_W;
    const float x = node().x();
    if (std::abs(x) > kWatched) return;
    const auto fetch = [&](linkMap& neighbour, float place) {
        // A neighbour is moved just when its new place is nearer the middle of the screen. One at
        // 12 is fetched to -6, but one at -6 isn't sent to 12, so two tiles can't pull it to and
        // fro.
        if (std::abs(place) < std::abs(neighbour.node().x()) && !neverWraps()) neighbour.changeCurPos(place);
    };
    // A previous tile this far to the right is still at the wrong end of the ring.
    if (m_prevLinkTarget && m_prevLinkTarget->node().x() > x + data::kHalfScreenW)
        fetch(*m_prevLinkTarget, previousX());
    if (m_lastLinkTarget && m_lastLinkTarget->node().x() < x - data::kHalfScreenW) fetch(*m_lastLinkTarget, nextX());
}

float linkMap::previousX() const {
    // Inside the ring the measured distance keeps the gaps as laid out. For the first tile that
    // distance spans the whole ring, so the half widths are added instead: at x 4, with half
    // widths of 1 and 1.5, the last tile goes to 4 - 2.5 = 1.5.
    return node().x() - (m_isFirstOne ? m_halfWidth + m_prevLinkTarget->getBoxWorldPointX() : m_prevDistance);
}

float linkMap::nextX() const {
    return node().x() + (m_isEndOne ? m_halfWidth + m_lastLinkTarget->getBoxWorldPointX() : m_lastDistance);
}

void linkMap::attachPrevious() {
    changepos = true;
    if (m_prevLinkTarget) m_prevLinkTarget->changeCurPos(previousX());
}

void linkMap::attachNext() {
    changepos = true;
    if (m_lastLinkTarget) m_lastLinkTarget->changeCurPos(nextX());
}

void linkMap::showRoadEff() {
    const Ref<Sprite> sprite = flashingSprite(node());
    if (!sprite || inSubScene(20, 0)) return;
    sprite->setSpriteId(flashSprite());
    resetRoadSprite(kFlashSeconds);
}

void linkMap::showWrongNote() {
    // Wide and long enough to be seen beside the drops that go on falling.
    constexpr float kTiltDegrees = 32.f, kLegSeconds = 0.09f;
    constexpr int kLegs = 8;  // There and back four times, to end where it began.
    const NodeRef note = node().find(flashingChild());
    if (!note || inSubScene(20, 0)) return;
    // Eight legs of 0.09 seconds make a shake of 0.72 seconds.
    engine::tween(*note).rotateBy({0.f, 0.f, kTiltDegrees}, kLegSeconds).yoyo(kLegs);
}

void linkMap::resetRoadSprite(float time) {
    after(time, [this] { flashingSprite(node())->setSpriteId(m_roadSpriteId); });
}

}  // namespace tamsel
