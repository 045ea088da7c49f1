/*
 * Grants rewards, opens and closes popups and slides the reward drawer. The popups here go through
 * openPopup, which sets m_gamePause and stops time, and closePopup starts time again, so the two
 * belong together. A reward is recorded first; then its icon flies in, or a popup shows it.
 */
#include "engine/runtime.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/fly_in.h"
#include "shell/audio.h"
#include "shell/host_bridge.h"
#include "shell/texts.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {

void game::addReward(int rewardId, bool showAction) {
    Utils& state = *Utils::m_instance;
    // An id out of range throws here, before anything is logged or played.
    state.m_saveRewardData.at(rewardId) = true;
    state.AFevent_evaluate("getReward", rewardId);
    audionlogic::m_instance->PlaySceneSound("soujiping");
    if (showAction || state.m_cinemaState)
        setSprite(flyIn("switch/uirewardAction", 3.f).at("data/icon"), rewardId);
    else
        loadLayerReward(rewardId);
}

Node& game::openPopup(std::string_view layer) {
    Node& popup = Utils::m_instance->loadTipLayer(layer, *layer_window);
    initGameCommonBtn(popup);
    m_gamePause = true;
    engine::setTimeScale(0.f);
    return popup;
}

void game::closePopup(Node& button) {
    // The popup is the button's grandparent, so a closing button must sit exactly two levels below
    // the popup's root.
    button.parent()->parent()->destroy();
    Utils::m_instance->exitOrderLayer();
    engine::setTimeScale(1.f);
    // While m_toPlaySmallGame is set, the pause flag outlasts the popup, though time runs again.
    m_gamePause = m_toPlaySmallGame;
}

void game::loadLayerReward(int id) { showReward(openPopup("layer/singleRewardTip1"), id); }

void game::loadLayer_singleReward(int id) { showReward(openPopup("layer/singleRewardTip"), id); }

void game::loadLayerPingjia() {
    constexpr int kQuestionRow = 286, kAcceptRow = 287, kDeclineRow = 288;
    Utils::m_instance->delayGAEvent("showEvaluate");
    Node& card = openPopup("layer/pingjia").at("data");
    const cText& texts = *cText::m_instance;
    setText(card.at("name/bar/text"), texts.getCinemaDataText(kQuestionRow));
    setText(card.at("btn_pingjia_use/mess/bar/text"), texts.getCinemaDataText(kAcceptRow));
    setText(card.at("btn_pingjia_exit/mess/bar/text"), texts.getCinemaDataText(kDeclineRow));
    // With no review link there is nothing to accept, so that button is hidden.
    card.at("btn_pingjia_use").setActive(!Iap::link(Link::review).empty());
}

void game::loadLayer_pause() {
    openPopup("layer/pause");
    Iap::onPause();
}

void game::showGetRewardAction() {
    // The slide's target is counted from the home position, not from where the drawer is now, so a
    // tap in mid-slide adds no drift.
    constexpr float kListWidth = 3.f;
    const bool out = showRewardListInfo = !showRewardListInfo;
    engine::tween(*m_btnRewardArrow->parent())
        .moveLocalX(m_rewardListHomeX + (out ? kListWidth : 0.f), 0.4f)
        .then(this, [this, out] {
            m_btnRewardArrow->setLocalScale({out ? 1.f : -1.f, 1.f, 1.f});
        });
}

}  // namespace tamsel
