/*
 * Maps a tip's type to the way the heroine gets to its owner and to the component of the owner
 * that then takes the hit. Both public functions look the type up in the same table, so a new type
 * needs just one row. The plain switch type is the exception: its approach depends on the state of
 * the switch itself, and the table serves only for its use. Nothing is kept between calls.
 */
#include "heroine/tip_uses.h"

#include <array>

#include "characters/duck.h"
#include "characters/fleeing_creature.h"
#include "characters/npc.h"
#include "characters/rabbit.h"
#include "cutscenes/actor.h"
#include "heroine/prop.h"
#include "level/flip_door.h"
#include "level/sliding_door.h"
#include "mechanisms/interaction.h"
#include "mechanisms/sliding_door.h"
#include "mechanisms/split_objects.h"
#include "mechanisms/switch.h"
#include "mechanisms/teleporter.h"
#include "mechanisms/water.h"
#include "mechanisms/world_door.h"
#include "puzzles/drop_lever.h"

namespace tamsel {
namespace {

// Turns a component type into a function of one fixed signature, so that the table can hold plain
// function pointers.
template <class Owner>
void use(const Node& owner) {
    owner.get<Owner>()->OnHitEnter();
}

// Stands in where the owner gets no call, so that `use` can be called without a null check.
void useNothing(const Node& /*owner*/) {}

struct TipUse {
    TipType type;
    TipApproach approach;
    void (*use)(const Node&);
};

constexpr TipApproach kReach = TipApproach::walkAndReach;

// The size must match the number of rows: with a larger one the spare rows would be zeroed, and
// their `use` null.
constexpr std::array<TipUse, 26> kUses{{
    {TipType::switch_, kReach, use<switchlogic>},
    {TipType::delivery, TipApproach::walk, use<deliverylogic>},
    {TipType::npc, TipApproach::atOnce, use<npclogic>},
    {TipType::dropWaterModeSwitch, kReach, use<dropWaterModeSwitchLogic>},
    {TipType::changeLightModeSwitch, kReach, use<commonJiaoHuSwitch>},
    {TipType::inDoorChanngeworld, TipApproach::walk, use<doorSwitch>},
    {TipType::doorDelivery, TipApproach::walk, use<commonJiaoHuSwitch>},
    {TipType::enemydideKey, kReach, use<escapeEnemy>},
    {TipType::bjlock, kReach, use<commonJiaoHuSwitch>},
    {TipType::waterObstacl, kReach, use<waterObstaclSwitch>},
    {TipType::prop, kReach, use<prop>},
    {TipType::changeLightProp, kReach, use<commonJiaoHuSwitch>},
    {TipType::sildingDoor, kReach, use<slidingDoor>},
    {TipType::rabbit, TipApproach::atOnce, use<rabbit>},
    {TipType::rotateRoom, kReach, use<commonJiaoHuSwitch>},
    {TipType::doorDelivery_needplayBig, TipApproach::walk, use<commonJiaoHuSwitch>},
    {TipType::doorDelivery_needplaySmall, TipApproach::walk, use<commonJiaoHuSwitch>},
    {TipType::doorDelivery_action, TipApproach::walk, use<commonJiaoHuSwitch>},
    {TipType::pintuSwitch, kReach, use<pintuLogic>},
    {TipType::cinemaNpc, TipApproach::atOnce, use<cinemaNpc>},
    {TipType::duckTalk, TipApproach::atOnce, use<duck>},
    {TipType::climbLadderUp, TipApproach::climb, useNothing},
    {TipType::climbLadderDown, TipApproach::climb, useNothing},
    {TipType::mapFlip, kReach, use<mapFlip>},
    {TipType::mapMove, kReach, use<mapMove>},
    {TipType::delivery_needProp, kReach, use<deliverylogicNeddProp>},
}};

const TipUse& useOf(TipType type) {
    // Static, because the caller gets a reference that must outlive this call. A type without a
    // row is used at once, to no effect.
    static constexpr TipUse kUnknown{{}, TipApproach::atOnce, useNothing};
    for (const TipUse& row : kUses)
        if (row.type == type) return row;
    return kUnknown;
}

TipApproach approachForSwitch(const switchlogic& owner) {
    if (owner.m_type == switchType::flipBookL || owner.m_type == switchType::flipBookR) return TipApproach::atOnce;
    // All three must hold for her to walk into the door. A key door that is still locked is
    // reached for like an ordinary switch.
    const bool isOpenDoorway =
        owner.m_type == switchType::needKeyOpenDoor && owner.m_keyDoorChangeWorld && owner.m_keyDoorIsOpen;
    return isOpenDoorway ? TipApproach::walk : kReach;
}

}  // namespace

TipApproach approachFor(const Node& owner, TipType type) {
    return type == TipType::switch_ ? approachForSwitch(*owner.get<switchlogic>()) : useOf(type).approach;
}

void useTipOwner(const Node& owner, TipType type) { useOf(type).use(owner); }

}  // namespace tamsel
