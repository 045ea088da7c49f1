/*
 * Answers characters' questions about the level and the heroine from the shared game, cut-scene
 * and player objects. game::m_instance and Utils::m_instance must exist before the pause, input
 * and cut-scene questions are asked. A missing heroine counts as out of reach, and without a
 * running scene resumeCutscene() does nothing.
 */
#include "characters/surroundings.h"

#include "characters/roads.h"
#include "cutscenes/cutscene.h"
#include "engine/collider.h"
#include "engine/runtime.h"
#include "level/controller.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {

bool gamePaused() { return game::m_instance->isGamePause(); }
bool inputLocked() { return game::m_instance->m_sysAction; }
bool stripDragged() { return game::m_instance->m_dragMap; }
bool inCutscene() { return Utils::m_instance->m_cinemaState; }

void resumeCutscene() {
    if (cinemaScene::m_instance) cinemaScene::m_instance->cinemaLogic();
}

void playSceneSound(std::string_view name) { audionlogic::m_instance->PlaySceneSound(name); }

bool inPageMaze() { return inSubScene(31, 1); }

bool pressedByPage(const Node& body) {
    constexpr float kKneeHeight = 0.35f;
    if (!inPageMaze()) return false;
    if (game::m_instance->m_changeMapLayer) return true;
    NodeRef cover = engine::probe(body.position());
    // The road underfoot is no cover, so a second look higher up searches for a road in front. A
    // lower z is nearer: -2 presses a body at -1, an equal z does not.
    if (cover && cover->hasTag(data::tag_road)) cover = roadAt({body.x(), body.y() + kKneeHeight});
    return cover && cover->z() < body.z();
}

bool heroineWithin(const Node& body, float reach) {
    return player::m_instance && Ctools::OnColliderHit(body.position(), heroineNode().position(), reach);
}

std::string randomIdleClip(int first, int last) { return "idle" + std::to_string(engine::randomInt(first, last + 1)); }

bool isIdleClip(std::string_view clip, int first, int last) {
    constexpr std::string_view kStem = "idle";
    // Only one digit fits: for 1 to 3, idle2 passes and idle12 does not, so ranges must stay
    // within 0 to 9.
    if (clip.size() != kStem.size() + 1 || !clip.starts_with(kStem)) return false;
    const int number = clip.back() - '0';
    return number >= first && number <= last;
}

float randomRestSeconds() { return static_cast<float>(engine::randomInt(3, 5)); }

WalkDir randomSide() { return engine::randomInt(0, 2) == 0 ? WalkDir::left : WalkDir::right; }

}  // namespace tamsel
