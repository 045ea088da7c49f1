/*
 * Moves a sleeper up or down a little each tick, and changes its eye and beak clips when the light
 * comes or goes.
 */
#include "level/beam_lift.h"

#include <algorithm>

#include "engine/animation.h"
#include "mechanisms/uses.h"

namespace tamsel {
namespace {

constexpr float kLiftSpeed = 5.f;  // Units per second.

void setAwake(const Node& sleeper, bool awake) {
    const Ref<Skeleton> eye = puppetAt(sleeper, "eye");
    if (!eye) return;
    const Ref<Skeleton> beak = puppetAt(sleeper, "jizui");
    const std::string& clip = eye->animationName();
    // Acts only on a clip of the opposite state, so that calls on every tick do not restart the
    // animation.
    if (awake && (clip == "guanbi" || clip == "guanbiidle")) {
        eye->playThenLoop("open", "openidle");
        if (beak) beak->playThenLoop("jingxing", "idle");
    } else if (!awake && (clip == "open" || clip == "openidle")) {
        eye->playThenLoop("guanbi", "guanbiidle");
        if (beak) beak->queue("sleep", true);
    }
}

}  // namespace

void liftByBeam(Node& sleeper, bool lit, float restingY) {
    setAwake(sleeper, lit);
    const float step = (lit ? kLiftSpeed : -kLiftSpeed) * data::m_deltaTime;
    // The height stays between the resting place and one tile above it, however long the tick.
    const float y = std::clamp(sleeper.y() + step, restingY, restingY + data::Tile_W);
    if (y != sleeper.y()) sleeper.setY(y);
}

}  // namespace tamsel
