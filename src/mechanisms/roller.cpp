/*
 * Turns direction, speed and frame time into movement and spin, and decides which of two copies
 * acts. Spawning takes two calls: first the roller, then its twin, once the caller has set the
 * first one up.
 */
#include "mechanisms/roller.h"

#include <cmath>

#include "characters/roads.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "level/controller.h"
#include "level/strips.h"
#include "level/twins.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {

void Roller::fields(Fields& field) {
    field("graphicsRoot", graphicsRoot);
    field("m_dir", m_dir);
    field("moveSpeed", moveSpeed);
    field("rotaSpeed", rotaSpeed);
    field("m_curWorldId", m_curWorldId);
}

bool Roller::leadsPair() const {
    // For a roller going right, the copy exactly at the left edge leads, since it is the one
    // coming in.
    return Ctools::inWorld(node().position()) || node().x() == -signOf(m_dir) * data::kHalfScreenW;
}

void Roller::spin() const { graphicsRoot->rotate(-stride(rotaSpeed)); }

float Roller::stride(float speed) const { return signOf(m_dir) * speed * engine::frameTime(); }

bool Roller::atFrontStripEnd() const {
    return node().layer() == data::LayerId_map1 && std::abs(node().x()) >= data::kHalfScreenW - kRadius;
}

bool Roller::fellOutOfWorld() const { return node().y() < -engine::kScreenUnits.y; }

void Roller::placeTwin(Roller& twin) const {
    pushTwin(node(), twin.node());
    // The twin may lead next, so it must already face the same way.
    twin.m_dir = m_dir;
}

Node& spawnRoller(std::string_view path, Vec2 at) {
    const float depth = game::m_instance->layer_map->at("data").z() - 1.f;
    Node& roller = engine::instantiate(Utils::m_instance->load(path), {at, depth}, currentWorld());
    roller.setTag(data::tag_rock);
    return roller;
}

Node& spawnTwin(const Node& original) { return copyAt(original, newTwinX(original.x())); }

}  // namespace tamsel
