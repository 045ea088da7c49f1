/*
 * Shows the album of rewards one page at a time: a column of tabs chooses the page, and its
 * rewards fall into a grid of slots. A change of page goes through showAlbumPage, which locks the
 * tabs and the exit and lets the shown rewards fall off the screen; the last of them starts
 * fillAlbumPage for the new page. The landing of slot 0 unlocks the buttons again. A reward button
 * carries its slot as its name and its reward id as its message, and later steps read both back.
 */
#include <array>

#include "engine/tween.h"
#include "shell/menu.h"
#include "shell/texts.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr std::array<int, data::maxRewardPageCount> kRewardsOnPage{16, 13, 14, 13};
constexpr int kSlots = 16, kColumns = 4;
constexpr Vec3 kFirstSlot{-3.55f, 2.1f, -2.f};  ///< From the list's origin.
constexpr Vec2 kSlotPitch{2.1f, -1.8f};
constexpr Vec3 kFirstTab{0.f, 0.f, 1.5f}, kTabPitch{0.f, -1.38f, -0.02f};
constexpr float kOpenTabShift = -0.7f;
constexpr float kDropH = engine::kScreenUnits.y;
constexpr float kDropSeconds = 0.5f, kDropStagger = 0.05f, kTabSeconds = 0.2f;
constexpr int kFirstTabSprite = 76, kEmptySlotSprite = 24;

// Page n belongs to chapter n and stays empty until the level count reaches that chapter: with,
// say, 8 levels to a chapter, page 2 needs at least 17 levels.
int rewardsOn(int page) {
    const bool chapterExists = page * data::kLevelsPerChapter < cText::m_instance->levelCount();
    return chapterExists ? kRewardsOnPage.at(page) : 0;
}

Vec3 slotOffset(int slot) { return kFirstSlot + Vec3(kSlotPitch * Vec2(slot % kColumns, slot / kColumns), 0.f); }

/// The last slot falls first, so that slot 0 ends every change of page.
float dropDelay(int slot) { return static_cast<float>(kSlots - slot) * kDropStagger; }

Node& makeNumberedButton(std::string_view path, Node& list, Vec3 offset, int name, int message) {
    Node& made = engine::instantiate(Utils::m_instance->load(path), list.position() + offset, list);
    made.setName(std::to_string(name));
    buttonOf(made).message = std::to_string(message);
    return made;
}

}  // namespace

void level::openAlbum() {
    m_showPause = true;
    // The layer is built once and then only hidden, so a second opening shows the page that was
    // left.
    if (m_layerReward) {
        m_layerReward->setActive(true);
        return;
    }
    // The field must be set before the next two calls, which look up their nodes in it.
    m_layerReward = openLayer("layer/reward", *layer_tip);
    makeAlbumTabs();
    showAlbumPage();
}

void level::closeAlbum() {
    m_showPause = false;
    m_layerReward->setActive(false);
}

void level::makeAlbumTabs() {
    Node& tabs = m_layerReward->at("data/btnList");
    for (int page = 0; page < data::maxRewardPageCount; ++page) {
        const Vec3 offset = kFirstTab + kTabPitch * static_cast<float>(page);
        Node& tab = makeNumberedButton("layer/chapterbtnInfo", tabs, offset, page, page);
        // The tabs are made after openLayer has routed the layer's buttons, so they need a
        // connection of their own, and changePage has to play the click itself.
        buttonOf(tab).onPress.connect(this, &level::changePage);
        setSprite(tab.at("icon"), kFirstTabSprite + page);
    }
}

void level::changePage(Node& button) {
    const int page = buttonNumber(button);
    if (page == m_cruPage) return;
    playButtonSound();
    m_cruPage = page;
    showAlbumPage();
}

void level::turnAlbum(int by) {
    // Adding the count keeps the sum from going negative: with 4 pages, page 0 turned by -1 gives
    // 3 % 4 = 3.
    m_cruPage = (m_cruPage + by + data::maxRewardPageCount) % data::maxRewardPageCount;
    showAlbumPage();
}

void level::showAlbumPage() {
    enableAlbumButtons(false);
    // The tabs' targets count from this list and not from where each tab stands, so the shift does
    // not add up over several changes.
    Node& tabs = m_layerReward->at("data/btnList");
    for (const NodeRef& tab : tabs.children())
        engine::tween(*tab).moveX(tabs.x() + (buttonNumber(*tab) == m_cruPage ? kOpenTabShift : 0.f), kTabSeconds);

    Node& list = m_layerReward->at("data/list/data");
    // A page without rewards has no slot 0, and then nothing would fall to start the fill.
    if (list.find("0"))
        dropShownRewards(list);
    else
        fillAlbumPage();
}

void level::dropShownRewards(Node& list) {
    for (const NodeRef& reward : list.children()) {
        const int slot = toInt(reward->name());
        // The arrows can turn a page that is still falling into place, whose end would free the buttons too early.
        engine::killTweens(*reward);
        // Worked out from the slot, because a reward stopped in mid-fall is not at its resting
        // place.
        const float restingY = list.y() + slotOffset(slot).y;
        const engine::Tween drop =
            engine::tween(*reward).moveY(restingY - kDropH, kDropSeconds).ease(Ease::inBack).delay(dropDelay(slot));
        // Slot 0 waits longest, 16 * 0.05 = 0.8 s, and is gone after 1.3 s, behind all the others.
        // fillAlbumPage reads m_cruPage only then, so of several quick turns the last one counts.
        if (slot == 0) drop.then(this, &level::fillAlbumPage);
    }
}

void level::fillAlbumPage() {
    Node& list = m_layerReward->at("data/list/data");
    Utils::clear(list);
    const int count = rewardsOn(m_cruPage);
    for (int slot = count - 1; slot >= 0; --slot)
        makeRewardButton(list, m_cruPage * data::rewardLevelOffsetCount + slot);
    // Without a slot 0 no landing would unlock the buttons.
    if (count == 0) enableAlbumButtons(true);
}

void level::makeRewardButton(Node& list, int rewardId) {
    const int slot = rewardId % data::rewardLevelOffsetCount;
    const Vec3 place = slotOffset(slot);
    const Vec3 aboveScreen = place + Vec3(0.f, kDropH + data::Tile_W, 0.f);
    Node& reward = makeNumberedButton("layer/rewardbtnInfo", list, aboveScreen, slot, rewardId);
    buttonOf(reward).onPress.connect(this, &level::showSingleTip);
    setSprite(reward.at("icon"), rewardId);

    const engine::Tween drop =
        engine::tween(reward).moveY(list.y() + place.y, kDropSeconds).ease(Ease::outBack).delay(dropDelay(slot));
    if (slot == 0) drop.then(this, [this] { enableAlbumButtons(true); });

    // A reward whose flag is not set falls in like the others, but it cannot be pressed and shows
    // an empty slot instead of its picture.
    if (Utils::m_instance->m_saveRewardData.at(rewardId)) return;
    buttonOf(reward).setEnabled(false);
    reward.at("icon").setActive(false);
    setSprite(reward.at("back"), kEmptySlotSprite);
}

void level::enableAlbumButtons(bool enabled) {
    for (const NodeRef& tab : m_layerReward->at("data/btnList").children()) buttonOf(*tab).setEnabled(enabled);
    buttonOf(m_layerReward->at("data/btn_reward_exit")).setEnabled(enabled);
}

void level::showSingleTip(Node& button) {
    const int rewardId = buttonNumber(button);
    showReward(openLayer("layer/singleRewardTip", *layer_tip), rewardId);
}

}  // namespace tamsel
