/*
 * Runs the title screen and decides which scene follows it. At the start, titles and login buttons
 * are hidden, then the host's answer picks the kind of login: buttons whose presses reach `Iap`,
 * or a timer that calls it unasked. The title itself appears a moment later, because the language
 * must be settled before one entry of `nameList` can be chosen. `toGame` then reads the saved
 * progress from `Utils` to choose where to go.
 */
#include "shell/title.h"

#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "shell/host_bridge.h"
#include "shell/texts.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr float kLoginDelay = 3.f, kNameDelay = 0.2f;  ///< Seconds.
constexpr int kLoginButton = 0, kExitButton = 1;

// The result indexes `nameList`, so it must follow the order of that array. Languages other than
// the two Chinese ones get entry 0.
std::size_t titleFor(int language) {
    if (language == languageConstant::cn) return 1;
    return language == languageConstant::cn_f ? 2 : 0;
}

}  // namespace

void main::fields(Fields& field) {
    field("m_action", m_action);
    field("nameList", nameList);
    field("btnList", btnList);
    field("m_buttons", m_buttons);
    field("btn_shiLingTiShi", btn_shiLingTiShi);
    field("shiLingTiShi", shiLingTiShi);
    field("btn_closeShiLingTiShi", btn_closeShiLingTiShi);
}

void main::start() {
    for (const NodeRef& name : nameList) name->setActive(false);
    for (const NodeRef& button : btnList) button->setActive(false);
    buttonOf(*btn_shiLingTiShi).onPress.connect(this, &main::event_shiLingTiShi);
    for (const Ref<Skeleton>& piece : m_action) playOpening(*piece);
    if (Iap::needLogin())
        showLoginButtons();
    else
        toGameDelay(kLoginDelay);
    showName(kNameDelay);
}

void main::showLoginButtons() {
    for (std::size_t index = 0; index < btnList.size(); ++index) {
        btnList[index]->setActive(true);
        Button& button = buttonOf(*btnList[index]);
        button.onPress.connect(this, &main::event_logingame);
        // `buttonNumber` reads this index back on a press, so `btnList` must keep the order of
        // `kLoginButton` and `kExitButton`.
        button.message = std::to_string(index);
    }
}

void main::toGameDelay(float time) { after(time, Iap::login); }

void main::showName(float time) {
    after(time, [this] {
        // Nothing tries again later: without `Utils` by now, no title is shown.
        if (!Utils::m_instance) return;
        Utils::m_instance->changeCurLange();
        nameList[titleFor(Utils::m_instance->m_curLanguageId)]->setActive(true);
    });
}

void main::toGame() {
    Utils& utils = *Utils::m_instance;
    utils.changeCurLange();
    // Level ids count from 0, so 0 here means that nothing beyond the first level has been
    // reached.
    if (utils.m_saveMaxLevel > 0) {
        utils.LoadLevelAsyncLevel("level");
        return;
    }
    utils.m_cruPlayLevel = 0;
    utils.m_mapId = 0;
    utils.LoadLevelAsync("game");
}

void main::event_startgame(Node& button) {
    if (buttonNumber(button) == kLoginButton) toGame();
}

void main::event_logingame(Node& button) {
    const int pressed = buttonNumber(button);
    if (pressed == kLoginButton) Iap::login();
    if (pressed == kExitButton) Iap::toExit();
}

void main::event_shiLingTiShi(Node& /*button*/) {
    m_buttons->setActive(false);
    shiLingTiShi->setActive(true);
    buttonOf(*btn_closeShiLingTiShi).onPress.connect(this, &main::event_closeShiLingTiShi);
}

void main::event_closeShiLingTiShi(Node& /*button*/) {
    shiLingTiShi->setActive(false);
    m_buttons->setActive(true);
}

}  // namespace tamsel
