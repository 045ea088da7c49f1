/*
 * Keeps the player's progress in the engine's preferences, one key for each value, and reads it
 * back. saveData sets the keys and then writes the store once; loadData fits the stored rewards to
 * the present length and turns an unknown language into -1. Lists are stored as one string with a
 * separator between the entries.
 */
#include <algorithm>
#include <cctype>

#include "engine/preferences.h"
#include "shell/host_bridge.h"
#include "shell/split.h"
#include "shell/texts.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr std::string_view kRewardsKey = "m_saveRewardData";
constexpr std::string_view kMaxLevelKey = "m_saveMaxLevel";
constexpr std::string_view kLanguageKey = "m_curLanguageId";
constexpr std::string_view kTutorialKey = "m_saveTeachTip";
constexpr std::string_view kSubSceneKey = "m_saveLastSceneID";
constexpr char kSeparator = '|';

// {true, false} becomes "True|False". Whether a separator is due is judged by the text so far, so
// spell must not return an empty string for the first value.
template <class Values, class Spell>
std::string joined(const Values& values, Spell spell) {
    std::string text;
    for (const auto value : values) {
        if (!text.empty()) text += kSeparator;
        text += spell(value);
    }
    return text;
}

// Case does not matter, but length does: "TRUE" passes, while "tru" and "true1" fail, because
// std::equal with four iterators also compares the lengths.
bool readsTrue(std::string_view word) {
    constexpr std::string_view kTrue = "true";
    return std::equal(word.begin(), word.end(), kTrue.begin(), kTrue.end(),
                      [](unsigned char letter, char lower) { return std::tolower(letter) == lower; });
}

}  // namespace

void Utils::saveData() {
    engine::Preferences& store = engine::preferences();
    SetBoolArray(kRewardsKey, std::vector<bool>(m_saveRewardData.begin(), m_saveRewardData.end()));
    store.setInt(kMaxLevelKey, m_saveMaxLevel);
    store.setInt(kLanguageKey, m_curLanguageId);
    store.setInt(kTutorialKey, m_saveTeachTip);
    store.setInt(kSubSceneKey, m_saveLastSceneID);
    writeStore();
}

void Utils::writeStore() {
    // A failed write is shown as a tip and does not stop the caller.
    if (!engine::preferences().save()) Iap::showNamedTip("save_failed");
}

// The furthest level is not read here: the host reports it at login.
void Utils::loadData() {
    const engine::Preferences& store = engine::preferences();
    std::vector<bool> rewards = GetBoolArray(kRewardsKey);
    // std::copy writes every flag it is given, so a longer stored list must be cut to size first.
    // A shorter one is filled up with false.
    rewards.resize(m_saveRewardData.size());
    std::copy(rewards.begin(), rewards.end(), m_saveRewardData.begin());

    const int language = store.getInt(kLanguageKey);
    m_curLanguageId = languageConstant::isLanguage(language) ? language : -1;
    m_saveTeachTip = store.getInt(kTutorialKey);
    m_saveLastSceneID = store.getInt(kSubSceneKey, m_saveLastSceneID);
}

// The rewards key stands for the whole save, since saveData sets it along with the others.
bool Utils::haveData() { return engine::preferences().hasKey(kRewardsKey); }

bool Utils::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
    // An empty list is not written, so an earlier value under the key stays.
    if (boolArray.empty()) return false;
    engine::preferences().setString(key, joined(boolArray, [](bool flag) { return flag ? "True" : "False"; }));
    return true;
}

std::vector<bool> Utils::GetBoolArray(std::string_view key) {
    if (!engine::preferences().hasKey(key)) return {};
    // split returns views into this string, which therefore has to outlive the loop.
    const std::string stored = engine::preferences().getString(key);
    std::vector<bool> flags;
    for (const std::string_view word : split(stored, kSeparator)) flags.push_back(readsTrue(word));
    return flags;
}

void Utils::SetIntArray(std::string_view key, const std::vector<int>& intArray) {
    if (intArray.empty()) return;
    engine::preferences().setString(key, joined(intArray, [](int value) { return std::to_string(value); }));
}

// nullopt means that the key is missing. Pieces that are no number are skipped and later ones move
// up: "4|x|7" gives {4, 7}.
std::optional<std::vector<int>> Utils::GetIntArray(std::string_view key) {
    if (!engine::preferences().hasKey(key)) return std::nullopt;
    const std::string stored = engine::preferences().getString(key);
    std::vector<int> values;
    for (const std::string_view word : split(stored, kSeparator))
        if (const std::optional<int> value = parseInt(word)) values.push_back(*value);
    return values;
}

}  // namespace tamsel
