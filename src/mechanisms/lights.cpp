/*
 * Sets lamp colours, runs the falling beam and places glows. On each step the beam's end is
 * lowered, probed for something that stops it, set on the floor found there, and its picture
 * stretched to match. The beam stays idle until showLight() is called, and start() must have
 * recorded the source height before that, since the stretch is measured from it.
 */
#include "mechanisms/lights.h"

#include <cmath>

#include "characters/roads.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "level/controller.h"
#include "level/flip_door.h"
#include "level/strip_tile.h"
#include "mechanisms/groups.h"

namespace tamsel {
namespace {

constexpr float kBeamSpeed = 15.f;    ///< Units a second.
constexpr float kBeamLength = 9.46f;  ///< Of its picture, at scale 1.
constexpr float kJustAbove = 0.32f;   ///< Clears the collider of the floor that the beam's end is in.
constexpr float kGlowInFront = 0.06f;

std::string_view clipOfColor(int color) {
    constexpr int kYellow = 1, kBlue = 2;
    if (color == kYellow) return "huang";
    // Numbers other than 1 and 2 share the last clip, so an unknown colour looks like colour 0.
    return color == kBlue ? "lan" : "hong";
}

/// What stops a beam that ends at `end`. Something that has risen or slid over the end takes it from the floor.
NodeRef beamStop(Vec2 end) {
    const NodeRef hit = engine::probe(end);
    if (!hit) return {};
    // Something 0.32 above the end wins outright. Something a further tile up wins only if the
    // first hit lies on map1.
    if (const NodeRef above = engine::probe({end.x, end.y + kJustAbove})) return above;
    const NodeRef tileAbove = engine::probe({end.x, end.y + kJustAbove + data::Tile_W});
    return tileAbove && hit->layer() == data::LayerId_map1 ? tileAbove : hit;
}

void lightEyeOf(const NodeRef& tile) {
    if (!tile || !tile->find("eye")) return;
    if (const auto ringTile = tile->get<linkMap>())
        ringTile->m_lightMoveup = true;
    else if (const auto door = tile->get<mapFlip>())
        door->m_lightMoveup = true;
}

}  // namespace

void changeModeLight::fields(Fields& field) {
    field("m_id", m_id);
    field("m_colorId", m_colorId);
    field("m_doorTag", m_doorTag);
}

void changeModeLight::changeData(int colorid, std::string_view linkdoor) {
    m_doorTag = linkdoor;
    m_colorId = colorid;
    node().at("icon").get<Skeleton>()->setAnimationName(clipOfColor(colorid));
}

void scaleLight::start() {
    layer_light = node().at("light");
    layer_lighticon = node().at("icon");
    m_pos = layer_light->position();
    m_lightStartPosY = m_pos.y;
}

void scaleLight::showLight() {
    node().at("light").setActive(true);
    isshowLight = true;
}

void scaleLight::step() {
    if (!isshowLight || game::m_instance->m_sysAction || game::m_instance->m_changeWorld) return;
    // m_pos still holds the last goal here. During a drag it is settled once more, so a floor that
    // has shifted pulls the end along before the fall is added.
    if (game::m_instance->m_dragMap) lightLogic();
    m_pos = layer_light->position();
    // A resting beam is lowered too and then set back on its floor, which is how it notices that
    // the floor has gone.
    m_pos.y -= kBeamSpeed * data::m_deltaTime;
    lightLogic();
}

void scaleLight::lightLogic() {
    if (const NodeRef stop = beamStop(m_pos)) {
        // Leaves the node untouched; the next step reads its position afresh, so this fall is
        // dropped.
        if (stop->layer() == data::LayerId_ui) return;
        // A direct hit on a floor also lights the tile's eye, while a tile that merely contains a
        // road just stops the beam. Other hits let it fall on.
        if (stop->hasTag(data::tag_road)) {
            m_pos.y = stop->y();
            lightEyeOf(stop->parent());
        } else if (const NodeRef road = stop->find("road")) {
            m_pos.y = road->y();
        }
    }
    layer_light->setPosition(m_pos);
    Vec3 stretch = layer_lighticon->localScale();
    // A fall of 18.92 is twice the picture's length, so the scale becomes 2.
    stretch.y = std::abs(m_pos.y - m_lightStartPosY) / kBeamLength;
    layer_lighticon->setLocalScale(stretch);
}

void lightstate::fields(Fields& field) { field("m_id", m_id); }

void lightstate::show(bool show) {
    for (const auto& glow : groupOf<Renderer>(node())) glow->visible = show;
}

void lightEffRoad::start() {
    // With no floor among the hits the glow stays where it was placed.
    if (const NodeRef road = roadAmongHits(node().position()))
        node().setPosition({node().x(), road->y(), road->z() - kGlowInFront});
}

}  // namespace tamsel
