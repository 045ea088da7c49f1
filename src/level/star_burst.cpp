#include "level/star_burst.h"

#include <cmath>

#include "engine/renderer.h"
#include "engine/tween.h"

namespace tamsel {
namespace {

constexpr float kFlightSeconds = 0.9f, kFadeSeconds = 0.5f;
constexpr float kReach = 2.4f;       ///< Units from the point, the furthest star.
constexpr float kFirstAngle = 20.f;  ///< Degrees above the horizontal, on the right.

}  // namespace

void StarBurst::start() {
    const std::vector<NodeRef> stars = node().children();
    const float fan = 180.f - 2.f * kFirstAngle;
    for (std::size_t index = 0; index < stars.size(); ++index) {
        Node& star = *stars[index];
        const float share = stars.size() > 1 ? static_cast<float>(index) / static_cast<float>(stars.size() - 1) : 0.5f;
        const float angle = (kFirstAngle + share * fan) / engine::kDegreesPerRadian;
        // Alternate stars fly a little shorter, so that the fan looks thrown rather than drawn.
        const float reach = kReach * (index % 2 == 0 ? 1.f : 0.7f);
        engine::tween(star)
            .moveLocal(star.localPosition() + Vec3(std::cos(angle), std::sin(angle), 0.f) * reach, kFlightSeconds)
            .ease(Ease::outCirc);
        engine::tween(star).rotateBy({0.f, 0.f, index % 2 == 0 ? 160.f : -160.f}, kFlightSeconds);
        engine::tweenAlpha(*star.get<Sprite>(), 0.f, kFadeSeconds).delay(kFlightSeconds - kFadeSeconds);
    }
    after(kFlightSeconds, [this] { node().destroy(); });
}

}  // namespace tamsel
