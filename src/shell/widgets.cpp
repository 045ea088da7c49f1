/*
 * Gives the screens short helpers for labels, sprites, buttons and number texts, and keeps
 * localized labels up to date. Texts come from `cText`, and the current language comes from
 * `Utils`.
 */
#include "shell/widgets.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/label.h"
#include "shell/audio.h"
#include "shell/texts.h"
#include "shell/utils.h"

namespace tamsel {

void setText(Node& label, std::string text) { label.get<Label>()->text = std::move(text); }

void setSprite(Node& sprite, int id) { sprite.get<Sprite>()->setSpriteId(id); }

Button& buttonOf(Node& node) { return *node.get<Button>(); }

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // "12a" stops at the letter and leaves `ptr` short of the end, so it is refused. An empty
    // text, a leading space or plus sign, and a number too large for an int fail as well; a
    // leading minus is accepted.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

int toInt(std::string_view text) {
    if (const std::optional<int> value = parseInt(text)) return *value;
    throw engine::Error(fmt::format("\"{}\" is no number", text));
}

int buttonNumber(Node& button) { return toInt(buttonOf(button).message); }

std::string levelNumber(int levelId) {
    return fmt::format("{} - {}", levelId / data::kLevelsPerChapter + 1, levelId % data::kLevelsPerChapter + 1);
}

// Names and descriptions share one table: reward 3 has its name in row 3 and its description in
// row 83.
void showReward(Node& popup, int rewardId) {
    const cText& texts = *cText::m_instance;
    setSprite(popup.at("data/icon"), rewardId);
    setText(popup.at("data/name/bar/text"), texts.getRewardDataText(rewardId));
    setText(popup.at("data/mess/bar/text"), texts.getRewardDataText(rewardId + cText::m_name_infoOffsetLenth));
}

void playButtonSound() { audionlogic::m_instance->PlaySceneSound("uianniu"); }

void playOpening(Skeleton& skeleton) { skeleton.playThenLoop("open", "idle"); }

void LocalizedLabel::fields(Fields& field) { field("row", row); }

void LocalizedLabel::step() {
    // `m_language` starts out empty, which differs from every id, so the first step with both
    // instances present sets the text. After that the row is looked up again only when the
    // language changes.
    if (!Utils::m_instance || !cText::m_instance || m_language == Utils::m_instance->m_curLanguageId) return;
    m_language = Utils::m_instance->m_curLanguageId;
    setText(node(), cText::m_instance->namedText(row));
}

}  // namespace tamsel
