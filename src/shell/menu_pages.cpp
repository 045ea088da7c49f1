/*
 * Builds the menu of levels as a row of chapter pages, one screen apart, and slides layer_map
 * sideways to show one of them. start makes the level buttons and the pages, then shows the
 * current page. Turning a page stores its number, hides buttons and texts in beginSlide, and ends
 * in showPage, which brings in those of the new page. In between, m_showAction keeps out swipes
 * and routed buttons. Pressing a level stores the choice in Utils, drops the flag on its button
 * and then loads the next scene.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/label.h"
#include "engine/tween.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/host_bridge.h"
#include "shell/menu.h"
#include "shell/texts.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr int kNoPage = -1;
constexpr int kComingSoonRow = 86;
constexpr int kFirstLockedSprite = 12, kFirstReachedSprite = 20;
constexpr int kLogInSprite = 95, kLogOutSprite = 96;
constexpr float kButtonScale = 0.8f;
constexpr float kFlagDropH = 3.f * data::Tile_W;
constexpr float kFlagDropSeconds = 0.15f, kSlideSeconds = 0.75f, kSlideDelay = 0.1f, kDotSeconds = 0.3f;
constexpr Vec3 kHiddenDot{0.f, 0.f, 1.f};

// Returns a reference into Utils, so assigning to the call changes the stored page.
int& currentPage() { return Utils::m_instance->m_curPlayLevelPage; }

/// The others always begin again at their first sub-scene.
bool levelResumes() { return onLevel(1, 2, 4, 7, 9, 11, 14, 16, 19, 23, 24, 28, 29, 31); }

// The saved sub-scene is used for the furthest level only; any other choice begins at 0. So does a
// saved id for which no template exists.
int startingSubScene(const Utils& utils) {
    if (utils.m_cruPlayLevel != utils.m_saveMaxLevel || !levelResumes()) return 0;
    const bool exists = engine::hasTemplate(subScenePath(currentLevel(), utils.m_saveLastSceneID));
    return exists ? utils.m_saveLastSceneID : 0;
}

}  // namespace

void level::fields(Fields& field) {
    field("layer_map", layer_map);
    field("layer_ui", layer_ui);
    field("layer_tip", layer_tip);
    field("layer_gift", layer_gift);
    field("m_actions", m_actions);
    field("m_actionTextTip", m_actionTextTip);
    field("m_arrowL", m_arrowL);
    field("m_arrowR", m_arrowR);
    field("m_qizi", m_qizi);
    field("m_chapterTip", m_chapterTip);
    field("m_sdkLogOutBtn", m_sdkLogOutBtn);
    field("giftBtn", giftBtn);
}

void level::start() {
    // The menu does not open on the text page: if page 4 is the last and holds text, a stored 4
    // becomes 3.
    currentPage() = std::min(currentPage(), isTextPage(lastPage()) ? lastPage() - 1 : lastPage());
    Utils::m_instance->reSetOrderLayer();
    routeButtons(*layer_ui);
    for (int levelId = 0; levelId < cText::m_instance->levelCount(); ++levelId) makeLevelButton(levelId);
    makeChapterPages();
    updateArrows();
    showPage();
    audionlogic::m_instance->PlayMusic(kMenuMusic);
    m_sdkLogOutBtn->setActive(Iap::needLogOut());
    setSprite(*m_sdkLogOutBtn, Iap::isLogin() ? kLogOutSprite : kLogInSprite);
    refreshGiftButton();
}

void level::changeSdkState(std::string_view info) {
    setSprite(*m_sdkLogOutBtn, info == "login" ? kLogInSprite : kLogOutSprite);
}

// The text page has no level buttons to show and comes from its own template. Code that asks for a
// chapter's Skeleton has to leave it out.
bool level::isTextPage(int page) const {
    return page == lastPage() && cText::m_instance->m_curVersion == tamselVersion::version_1;
}

Skeleton& level::chapterAnimation(int page) const {
    return *layer_map->at(fmt::format("chapter{}/chapter", page)).get<Skeleton>();
}

void level::makeLevelButton(int levelId) {
    Utils& utils = *Utils::m_instance;
    // With, say, 8 levels to a chapter, level 10 is place 2 of chapter 1, so its anchor is
    // levelbtns1/pos2. The anchor only lends its position and is hidden below.
    const int place = levelId % data::kLevelsPerChapter;
    Node& anchor = layer_map->at(fmt::format("levelbtns{}/pos{}", levelId / data::kLevelsPerChapter, place));
    Node& made =
        engine::instantiate(utils.load("button/levelbutton"), anchor.position() - Vec3(0.f, 0.f, 1.f), anchor.parent());
    made.setName(fmt::format("debug{}", levelId));
    made.setLocalScale(Vec3(kButtonScale));
    anchor.setActive(false);

    const bool reached = levelId <= utils.m_saveMaxLevel;
    Button& button = buttonOf(made);
    button.onPress.connect(this, &level::event_togame);
    // event_togame reads the level back from this message.
    button.message = std::to_string(levelId);
    button.setEnabled(reached);
    // The sprites follow the order of the places: place 3 takes 20 + 3 = 23 when reached and 12 +
    // 3 = 15 when locked.
    setSprite(made.at("back"), place + (reached ? kFirstReachedSprite : kFirstLockedSprite));

    // After the last level the furthest level is the level count, which has no button: the flag stays on the last.
    const int furthest = std::min(utils.m_saveMaxLevel, cText::m_instance->levelCount() - 1);
    // With no chosen level (-1) the flag goes to the furthest one.
    const int flagged = utils.m_cruPlayLevel == -1 ? furthest : utils.m_cruPlayLevel;
    if (reached && levelId == flagged) placeFlag(made, 0.f);
}

// A height above 0 leaves the flag over the button, from where iapToGame lets it fall; 0 puts it
// straight in place.
void level::placeFlag(Node& button, float height) {
    m_qizi->setPosition({button.x(), button.y() + height, m_qizi->z() - 0.1f});
    m_qizi->setParent(button);
}

void level::makeChapterPages() {
    for (int page = 0; page <= lastPage(); ++page) {
        // The test for the text page comes first, so m_actions needs entries only for the other
        // pages.
        const Template& source = isTextPage(page) ? m_actionTextTip : m_actions[page];
        const Vec3 place{static_cast<float>(page) * data::kScreenW, 0.f, 0.f};
        engine::instantiate(source, place, layer_map).setName(fmt::format("chapter{}", page));
        if (page != currentPage() && page != lastPage()) chapterAnimation(page).play("guan", false);
    }
    // Page 2 was placed at 2 * kScreenW, so the map moves to -2 * kScreenW to bring it into view.
    // The pages are placed before this shift because their places count from page 0.
    layer_map->setX(static_cast<float>(-currentPage()) * data::kScreenW);
}

// An open layer that set m_showPause, or a running slide, swallows the swipe. A swipe to the left
// pulls in the next page.
void level::OnSwipe(const engine::Swipe& swipe) {
    if (m_showPause || m_showAction) return;
    if (swipe.direction == engine::SwipeDirection::left) turnPage(1);
    if (swipe.direction == engine::SwipeDirection::right) turnPage(-1);
}

void level::turnPage(int by) {
    const int page = std::clamp(currentPage() + by, 0, lastPage());
    // At either end the clamped page equals the current one, so no slide begins.
    if (page == currentPage()) return;
    // Must come before beginSlide, which sets the arrows and plays the opening for the new page.
    currentPage() = page;
    engine::tween(*layer_map)
        .moveX(static_cast<float>(-page) * data::kScreenW, kSlideSeconds)
        .ease(Ease::linear)
        .delay(kSlideDelay)
        .then(this, &level::showPage);
    beginSlide();
    audionlogic::m_instance->PlaySceneSound("xuanguan");
}

// Sets the state for the time of the slide; showPage ends it after 0.1 s of delay and 0.75 s of
// travel.
void level::beginSlide() {
    m_showAction = true;
    m_chapterTip->text.clear();
    updateArrows();
    showButtonGroup(kNoPage);
    for (int page = 0; page <= lastPage(); ++page) {
        engine::tween(pageDot(page)).scale(kHiddenDot, kDotSeconds);
        // The text page has a dot to shrink but no animation to play, so it is skipped only from
        // here on.
        if (isTextPage(page)) continue;
        if (page == currentPage())
            playOpening(chapterAnimation(page));
        else
            chapterAnimation(page).play("guan", false);
    }
}

// start calls this with no slide before it, so it sets each button group and dot itself and does
// not rely on beginSlide.
void level::showPage() {
    m_showAction = false;
    showButtonGroup(currentPage());
    for (int page = 0; page <= lastPage(); ++page) {
        if (page == currentPage())
            engine::tween(pageDot(page)).scale(Vec3(1.f), kDotSeconds);
        else
            pageDot(page).setLocalScale(kHiddenDot);
    }
    showPageTexts();
}

void level::showButtonGroup(int shownPage) {
    for (int page = 0; page <= lastPage(); ++page)
        layer_map->at(fmt::format("levelbtns{}", page)).setActive(page == shownPage && !isTextPage(page));
}

// Runs at the end of a slide and after a change of language, as both alter the words. The text
// page gets its title even while another page is in view.
void level::showPageTexts() {
    const cText& texts = *cText::m_instance;
    m_chapterTip->text = texts.getChapterDataText(cText::m_fonid_levelchapterInfo + currentPage());
    if (isTextPage(lastPage()))
        setText(layer_map->at(fmt::format("chapter{}/title/mess/bar/text", lastPage())),
                texts.getCinemaDataText(kComingSoonRow));
}

void level::updateArrows() {
    m_arrowL->setActive(currentPage() > 0);
    m_arrowR->setActive(currentPage() < lastPage());
}

Node& level::pageDot(int page) const { return layer_ui->at(fmt::format("BC/pointlist/top{}", page)); }

void level::event_togame(Node& button) {
    Utils& utils = *Utils::m_instance;
    // The choice is stored first because startingSubScene compares it with the furthest level.
    utils.m_cruPlayLevel = buttonNumber(button);
    utils.m_mapId = startingSubScene(utils);
    m_btnObj = button;
    iapToGame();
}

// Needs m_btnObj, which event_togame sets. The next scene is loaded only when the flag has landed,
// 0.15 s later.
void level::iapToGame() {
    placeFlag(*m_btnObj, kFlagDropH);
    engine::tween(*m_qizi).moveY(m_btnObj->y(), kFlagDropSeconds).ease(Ease::outCirc).then(this, [] {
        audionlogic::m_instance->PlaySceneSound("qizi");
        Utils::m_instance->LoadLevelAsync(onLevel(0) ? "game" : "winaction");
    });
}

}  // namespace tamsel
