/*
 * Supplies the senses and attacks of characters that hunt along a road; Chaser has no step of its
 * own, so a derived class must call them. lookAhead judges the next bit of way, spotHeroine turns
 * toward her, and pushHeroineIfCaught changes both her state and its own. The drag mark ties them
 * together: while it is set, lookAhead also accepts road that is covered, and finding road ahead
 * or standing on it clears the mark.
 */
#include "characters/chaser.h"

#include <algorithm>

#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace tamsel {

void Chaser::fields(Fields& field) {
    Character::fields(field);
    field("idleName", idleName);
    field("walkName", walkName);
    field("run", run);
    field("m_walkDir", m_walkDir);
    field("walkSpeed", walkSpeed);
    field("m_canFight", m_canFight);
    field("m_loadingShow", m_loadingShow);
}

void Chaser::playAnimation(std::string_view hitAnimation, std::string_view currentAnimation) {
    skeletonAnimation->clear();
    skeletonAnimation->playThenLoop(hitAnimation, currentAnimation);
}

Chaser::Way Chaser::lookAhead() {
    constexpr float bodyW = 0.32f;
    const engine::Hits hits = engine::probeAll(beside(node(), m_walkDir, bodyW));
    if (hits.empty()) return {};
    // The first hit alone decides between road and tip; the others matter only after a drag.
    Node& first = **hits.begin();
    if (first.hasTag(data::tag_road)) {
        m_lastDragLayerId = kNoDrag;
        return {true, first};
    }
    if (first.hasTag(data::tag_tip)) return {true, {}};
    if (m_lastDragLayerId == kNoDrag) return {};

    // A drag may have slid a wall over it. It then walks on wherever another strip offers road.
    const NodeRef here = engine::probe(node().position());
    // The layer it stands in is excluded: if the node found here is on layer 3, road on layer 3
    // does not count but road on layer 5 does. With nothing found here, its own layer is used.
    const int layer = here ? here->layer() : node().layer();
    const auto isOtherRoad = [layer](const Node* hit) {
        return hit->name() == data::tag_road && hit->layer() != layer;
    };
    return {std::any_of(hits.begin(), hits.end(), isOtherRoad), {}};
}

bool Chaser::spotHeroine(float runSpeed) {
    const Node& heroine = heroineNode();
    if (!onSameFloor(node(), heroine) || !onScreen(node()) || !player::m_instance->isCanFight()) return false;
    // The last argument is the distance run in one tick: 0.05 at a speed of 3 and 60 ticks a
    // second.
    if (!roadLeadsTo(node().position(), heroine.x(), runSpeed * engine::frameTime())) return false;
    m_walkDir = heroine.x() >= node().x() ? WalkDir::right : WalkDir::left;
    return true;
}

bool Chaser::touchesHeroine() const { return heroineWithin(node(), kContactReach); }

void Chaser::pushHeroineIfCaught() {
    if (!touchesHeroine() || !player::m_instance->isCanFight()) return;
    playAnimation(fightName, idleName);
    m_state = EnemyState::fight;
    player::m_instance->setState(PlayState::died);
}

void Chaser::standStill(Carrier carrier) {
    constexpr float kInFrontOfRoad = 0.1f;
    // When standOn fails, the shift in depth is skipped and the drag mark stays set.
    if (!standOn(node(), roadAt(node().position()), carrier)) return;
    node().setZ(node().z() - kInFrontOfRoad);
    m_lastDragLayerId = kNoDrag;
}

void Chaser::standAndKill(Carrier carrier) {
    standStill(carrier);
    // Contact is enough here, without the push clip or a question to isCanFight.
    if (touchesHeroine()) player::m_instance->setState(PlayState::died);
}

}  // namespace tamsel
