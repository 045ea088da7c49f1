/*
 * Spawns an icon under the window layer and schedules its swelling, fading and removal at once.
 */
#include "level/fly_in.h"

#include "engine/renderer.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "shell/utils.h"

namespace tamsel {

Node& flyIn(std::string_view path, float scale) {
    constexpr float kShownSeconds = 1.5f, kFadeSeconds = 0.8f;
    Node& window = *game::m_instance->layer_window;
    Node& icon = engine::instantiate(Utils::m_instance->load(path), window.position() - Vec3(0.f, 0.f, 8.f), window);
    icon.setLocalScale({0.1f, 0.1f, 1.f});
    engine::tween(icon).scale({scale, scale, 1.f}, 0.6f).ease(Ease::outBack);
    // The delay counts from creation, so it includes the 0.6 seconds of swelling. The fade ends at
    // 2.3 seconds, just as the node is destroyed.
    for (const Ref<Sprite>& sprite : icon.getAllInChildren<Sprite>())
        engine::tweenAlpha(*sprite, 0.f, kFadeSeconds).delay(kShownSeconds);
    icon.destroyAfter(kShownSeconds + kFadeSeconds);
    return icon;
}

}  // namespace tamsel
