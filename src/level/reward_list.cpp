/*
 * Watches the saved rewards of the current chapter and rebuilds the shelf of buttons whenever
 * their number changes.
 */
#include "level/reward_list.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/renderer.h"
#include "level/controller.h"
#include "shell/current_level.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {

void RewardList::fields(Fields& field) {
    field("handle", handle);
    field("shelf", shelf);
    field("item", item);
}

void RewardList::step() {
    // The division drops the remainder before the multiplication, so all levels of a chapter share
    // one first id.
    const int first = currentLevel() / data::kLevelsPerChapter * data::rewardLevelOffsetCount;
    const auto& found = Utils::m_instance->m_saveRewardData;
    const auto page = found.begin() + first;
    const auto count = static_cast<int>(std::count(page, page + data::rewardLevelOffsetCount, true));
    // m_shown begins at 0, so the handle is left untouched until a first reward is found.
    if (count == m_shown) return;
    m_shown = count;

    handle->get<Sprite>()->visible = true;
    buttonOf(*handle).size = Vec2(1.f);
    Utils::clear(*shelf);
    for (int id = first; id < first + data::rewardLevelOffsetCount; ++id) {
        if (!found.at(id)) continue;
        Node& button = engine::instantiate(item, shelf->position(), shelf);
        setSprite(button, id);
        // The button's message carries the reward's id as text.
        buttonOf(button).message = std::to_string(id);
    }
    game::m_instance->initGameCommonBtn(*shelf);
}

}  // namespace tamsel
