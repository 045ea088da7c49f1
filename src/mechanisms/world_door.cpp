/*
 * Swings a gate and offers the way through it. A change of state only starts a clip; the clip's
 * event then sets canIn, on which both the offer in each step and the entering depend. The offer
 * also needs the heroine close by and a linked doorway lined up.
 */
#include "mechanisms/world_door.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/fields.h"
#include "heroine/player.h"
#include "mechanisms/groups.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr int kSwingSound = 13;
constexpr float kDoorwaySlack = data::Tile_W * 0.5f - 0.1f;

}  // namespace

void doorSwitch::fields(Fields& field) {
    field("m_isOpen", m_isOpen);
    field("skeletonAnimation", skeletonAnimation);
    field("openActionName", openActionName);
    field("closeActionName", closeActionName);
    field("openIdleActionName", openIdleActionName);
    field("closeIdleActionName", closeIdleActionName);
    field("m_toWorldId", m_toWorldId);
    m_tip.fields(field);
}

void doorSwitch::start() { skeletonAnimation->onEvent.connect(this, &doorSwitch::HandleEvent); }

void doorSwitch::changState() {
    m_isOpen = !m_isOpen;
    skeletonAnimation->setAnimationName(m_isOpen ? openActionName : closeActionName);
    audionlogic::m_instance->PlaySound(kSwingSound);
}

// m_isOpen flips when the swing starts, canIn only at an event of the swinging clip. Events of
// other clips, such as the idle ones, change nothing.
void doorSwitch::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    if (clip != "open" && clip != "close") return;
    canIn = clip == "open";
    skeletonAnimation->setAnimationName(canIn ? closeIdleActionName : openIdleActionName);
}

// The gate adds the doorway to itself directly, so this does not depend on its being in the group.
// The loop skips it, or it would hold the doorway twice.
void doorSwitch::addLink(const NodeRef& other) {
    m_dict_linkInDoors.push_back(other);
    for (const auto& gate : groupOf<doorSwitch>(node()))
        if (gate.get() != this) gate->m_dict_linkInDoors.push_back(other);
}

// False for an empty list, so a gate without a linked doorway offers nothing.
bool doorSwitch::fixPos() const {
    return std::any_of(m_dict_linkInDoors.begin(), m_dict_linkInDoors.end(), [this](const NodeRef& doorway) {
        return doorway && Ctools::OnColliderHit(node().position(), doorway->position(), kDoorwaySlack);
    });
}

void doorSwitch::step() {
    if (m_tip.paused(TipPause::keep)) return;
    const player& heroine = *player::m_instance;
    if (heroine.m_state == PlayState::indoor) return;
    const bool available = !heroine.m_showWalkAction && heroine.m_state != PlayState::win;
    const bool offered = canIn && available &&
                         Ctools::OnColliderHit(node().position(), heroine.node().position(), data::Tile_W) &&
                         fixPos() && !isCovered(node());
    m_tip.showIf(offered, *this, TipType::inDoorChanngeworld, data::Tile_W);
}

// The tip stays when the sub-scene was not entered.
void doorSwitch::OnHitEnter() {
    if (canIn && enterSubScene(m_toWorldId)) m_tip.hide();
}

}  // namespace tamsel
