/*
 * Chooses and switches the animation clips of figures in the background. For the creatures and the
 * queen, a skeleton event only stores the name of the next clip, and step() applies the stored
 * name. The frog compares its distance from the heroine with a reach that depends on its state,
 * and plays clips only when that state changes.
 */
#include "mechanisms/bystanders.h"

#include <cmath>

#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kQueenIdles = 3;
// The frog opens again only when she has gone well past the point at which it shut.
constexpr float kFrogMargin = 0.2f, kFrogWariness = 3.f;

bool isQueenMood(std::string_view clip) {
    return clip == data::action_idle1 || clip == data::action_idle2 || clip == data::action_idle3 || clip == "fennu";
}

}  // namespace

void sceneActorAction::fields(Fields& field) { field("m_actionCount", m_actionCount); }

void sceneActorAction::start() {
    m_skeleton = node().get<Skeleton>();
    m_skeleton->onEvent.connect(this, [this](const std::string& /*clip*/, const std::string& /*event*/) {
        if (Ctools::inWorld(node().position())) m_curAction = std::to_string(engine::randomInt(0, m_actionCount));
    });
}

void sceneActorAction::step() {
    if (std::abs(node().x()) > data::kHalfScreenW) return;
    m_skeleton->setAnimationName(m_curAction);
    // The twin gets the same clip so that both copies look alike. Its skeleton is empty until its
    // own start() has run.
    if (m_linkActor && m_linkActor->m_skeleton) m_linkActor->m_skeleton->setAnimationName(m_curAction);
}

void actionTimeScale::step() {
    node().get<Skeleton>()->timeScale = Utils::m_instance->m_sceneActorSTimePause ? 0.f : 1.f;
}

void qingwa::fields(Fields& field) {
    field("closeName", closeName);
    field("closeidleName", closeidleName);
    field("openName", openName);
    field("openidleName", openidleName);
    field("m_fightDist", m_fightDist);
}

void qingwa::step() {
    if (game::m_instance->isGamePause()) return;
    const bool wasShut = m_state == State::shut;
    // With the default distance of 0.3 the frog shuts within 0.3 + 0.2 = 0.5 and opens again
    // beyond 3 * 0.3 = 0.9. The gap stops it flapping at the edge, and exists only while
    // m_fightDist is above 0.1.
    const float reach = wasShut ? kFrogWariness * m_fightDist : m_fightDist + kFrogMargin;
    const bool near = Ctools::OnColliderHit(node().position(), player::m_instance->node().position(), reach);
    // Near while shut, or far while open, means that nothing changes.
    if (near == wasShut) return;

    m_state = near ? State::shut : State::open;
    Skeleton& puppet = *node().getInChildren<Skeleton>();
    puppet.play(near ? closeName : openName, false);
    puppet.play(near ? closeidleName : openidleName, true);
}

void nvwang::start() {
    m_actionName = data::action_idle1;
    m_skeleton = node().getInChildren<Skeleton>(true);
    m_skeleton->onEvent.connect(this, [this](const std::string& clip, const std::string& /*event*/) {
        // A clip outside these moods leaves the stored name alone.
        if (isQueenMood(clip)) m_actionName = "idle" + std::to_string(engine::randomInt(1, kQueenIdles + 1));
    });
}

void nvwang::step() { m_skeleton->setAnimationName(m_actionName); }

}  // namespace tamsel
