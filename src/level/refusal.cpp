/*
 * Shakes the child "mark" sideways, fades it out and then destroys the whole node.
 */
#include "level/refusal.h"

#include "engine/renderer.h"
#include "engine/tween.h"

namespace tamsel {
namespace {

constexpr float kShake = 0.09f, kShakeSeconds = 0.07f;  // Four legs of a head shake.
constexpr float kFadeDelay = 0.35f, kFadeSeconds = 0.3f;

}  // namespace

void RefusalMark::start() {
    Node& mark = node().at("mark");
    engine::tween(mark).moveLocalX(kShake, kShakeSeconds).yoyo(4);
    // The shake takes 4 × 0.07 = 0.28 seconds, so it ends before the fade begins at 0.35.
    engine::tweenAlpha(*mark.get<Sprite>(), 0.f, kFadeSeconds).delay(kFadeDelay).then(this, [this] {
        node().destroy();
    });
}

}  // namespace tamsel
