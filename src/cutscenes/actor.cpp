/*
 * Keeps a cast member idling and offering its talk during play, and leaves it to the cut-scene
 * while one runs. Accepting the offer reaches OnHitEnter(), which loads the cut-scene m_cinmmaId.
 */
#include "cutscenes/actor.h"

#include "cutscenes/cast.h"
#include "cutscenes/cutscene.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {

void cinemaNpc::fields(Fields& field) {
    field("skeletonAnimation", skeletonAnimation);
    field("graphicsRoot", graphicsRoot);
    field("idle0Name", idle0Name);
    field("m_cinmmaId", m_cinmmaId);
    field("m_loadingShow", m_loadingShow);
    m_tip.fields(field);
}

void cinemaNpc::start() {
    m_tip.measure(node());
    show(m_loadingShow);
}

void cinemaNpc::step() {
    // Returning before playIdleAnimation() keeps a clip chosen through playAnimation() from being
    // replaced in the next frame.
    if (Utils::m_instance->m_cinemaState && cinemaScene::m_instance) return m_tip.hide();
    offerTalk();
    playIdleAnimation();
}

void cinemaNpc::offerTalk() {
    constexpr float kReachY = data::TileOffset_W + data::roadBoxColH + data::roadBoxColHalfH;
    if (!m_tip.inReach(node(), kReachY)) return m_tip.hide();
    const bool firstOffer = m_tip.show(*this, TipType::cinemaNpc);
    const bool isFirstGuide = inSubScene(0, 0) && node().name() == "zhizhe";
    if (!firstOffer || !isFirstGuide) return;
    if (const NodeRef beacon = skeletonAnimation->node().find("Sprite")) beacon->setActive(false);
    // The shift is relative to the present position, so it must happen on the first offer only, or
    // the tip would creep left by 0.8 each frame.
    m_tip.node()->setX(m_tip.node()->x() - 0.8f);
}

void cinemaNpc::show(bool show) {
    setEnabled(show);
    Node& puppet = skeletonAnimation->node();
    // A turn still under way is finished first, so that two tweens never pull at the same scale.
    engine::killTweens(puppet, engine::Kill::completing);
    if (!Utils::m_instance->m_cinemaState) {
        graphicsRoot->setActive(show);
        // A card folded away in a cut-scene has no width left and would stay unseen although its
        // root is active.
        if (puppet.localScale().x == 0.f) puppet.setLocalScale(Vec3(1.f));
    } else if (show) {
        graphicsRoot->setActive(true);
        puppet.setLocalScale({0.f, 1.f, 1.f});
        engine::tween(puppet).scaleX(1.f, cast::kFoldSeconds);
    } else {
        cast::foldAway(puppet);
    }
}

void cinemaNpc::playAnimation(std::string_view animation) { skeletonAnimation->setAnimationName(animation); }

void cinemaNpc::playIdleAnimation() { playAnimation(idle0Name); }

void cinemaNpc::OnHitEnter() {
    Utils::m_instance->loadCinema(m_cinmmaId);
    player::m_instance->setState(PlayState::idle);
}

}  // namespace tamsel
