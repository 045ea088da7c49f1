/*
 * Takes a collectible's id from its sprite at start, hides it if that id is already saved, and
 * otherwise lets it pulse. A hit reports the id to the game and hides the whole group.
 */
#include "heroine/reward.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "mechanisms/groups.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kCommonSprite = 16;

constexpr bool isRewardId(int id) { return id >= 0 && id < data::maxRewardCount; }

}  // namespace

void reward::fields(Fields& field) { field("m_icon", m_icon); }

void reward::initData() {
    // Read the id before the next line overwrites the sprite number with the common one.
    m_rewardID = m_icon->spriteId();
    m_icon->setSpriteId(kCommonSprite);
    if (isRewardId(m_rewardID) && Utils::m_instance->m_saveRewardData.at(m_rewardID))
        node().setActive(false);
    else
        engine::tween(m_icon->node()).scale({2.1f, 2.1f, 1.f}, 0.5f).yoyo();
}

void reward::OnHitEnter() {
    if (isRewardId(m_rewardID))
        game::m_instance->addReward(m_rewardID, false);
    else
        engine::logError("reward data error!!!...");
    // Reached for an id out of range too: that is logged, and the group still disappears.
    for (const Ref<reward>& copy : groupOf<reward>(node())) copy->node().setActive(false);
}

}  // namespace tamsel
