/*
 * Plays two scripted appearances, driven by animation callbacks instead of a step. In the opening,
 * start plays the first clip, whose events time the sounds, the heroine's appearance and the
 * handover to the cut-scene. On level 15 the art is hidden at first, and initAction_2_8 plays the
 * clips when it is called.
 */
#include "characters/companion.h"

#include "characters/surroundings.h"
#include "cutscenes/cutscene.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

bool inOpening() { return inSubScene(0, 0); }
bool returnsToGreet() { return onLevel(15); }

void revealHeroine() {
    const NodeRef icon = player::m_instance ? player::m_instance->graphicsRoot->find("icon") : NodeRef{};
    if (const Ref<Renderer> art = icon ? icon->get<Renderer>() : Ref<Renderer>{}) art->visible = true;
}

}  // namespace

void xiaobai::fields(Fields& field) {
    Character::fields(field);
    field("idle0Name", idle0Name);
    field("idle1Name", idle1Name);
    field("idle2Name", idle2Name);
}

void xiaobai::start() {
    skeletonAnimation->onEvent.connect(this, &xiaobai::HandleEvent);
    skeletonAnimation->onEnd.connect(this, &xiaobai::clipEnded);
    // The handlers are connected before this can start a clip, so no event is missed.
    initAction();
}

void xiaobai::initAction() {
    if (inOpening()) skeletonAnimation->play(idle0Name, false);
    if (returnsToGreet()) graphicsRoot->setActive(false);
}

void xiaobai::initAction_2_8() {
    skeletonAnimation->play(idle0Name, false);
    // Not looped, so that it ends and clipEnded can send the heroine walking; the last clip then
    // repeats.
    skeletonAnimation->queue(idle1Name, false);
    skeletonAnimation->queue(idle2Name, true);
    if (player::m_instance) faceToward(heroineNode().x());
}

void xiaobai::HandleEvent(const std::string& clip, const std::string& event) {
    if (!inOpening() || clip != idle0Name) return;
    if (event == "luodi") revealHeroine();
    if (event == "luodi" || event == "zhayan1" || event == "zhayan2") return playSceneSound(event);
    if (event == "yi") return playSceneSound("xiaobai");
    // Every event not named above ends up here and removes the companion, so a new sound event in
    // this clip needs its own line first.
    node().setActive(false);
    if (cinemaScene::m_instance) cinemaScene::m_instance->bjaction();
}

void xiaobai::clipEnded(const std::string& clip) {
    constexpr int kHeroineActor = 8;
    constexpr int kWalkUp = 256;  // Hundredths of a unit.
    if (!returnsToGreet() || currentSubScene() != 0 || clip != idle1Name) return;
    if (!cinemaScene::m_instance || !player::m_instance) return;
    // She walks toward the companion: 2.56 units to the right when it stands to her right,
    // otherwise as far to the left.
    cinemaScene::m_instance->actorMove(kHeroineActor, node().x() > heroineNode().x() ? kWalkUp : -kWalkUp);
}

}  // namespace tamsel
