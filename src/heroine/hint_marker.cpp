/*
 * Raises a marker up to 1.25 units above its starting height while the heroine is near and sinks
 * it again when she is not. Each step judges nearness, on level 6 by carrying the marker's
 * interface position over into the main camera's world, and passes the answer to glide, which
 * changes only y.
 */
#include "heroine/hint_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kRise = 1.25f;
constexpr float kReachX = 1.65f;

bool markersStandStill() { return inSubScene(4, 0) || inSubScene(14, 1) || onLevel(18); }
/// The camera travels there, and the markers stay on the screen.
bool markersAreInInterface() { return onLevel(6); }

}  // namespace

void uiPoint::step() {
    if (markersStandStill() || !player::m_instance) return;
    const Vec3 heroine = player::m_instance->node().position();
    if (markersAreInInterface()) {
        const game& level = *game::m_instance;
        const Vec2 seenAt =
            level.getMainCamera()->screenToWorld(level.layer_uicamera->worldToScreen(node().position()));
        glide(Ctools::OnColliderHit(seenAt, heroine, kReachX, 3.f), 5.f);
        return;
    }
    // Height matters only for starting a rise; otherwise the marker's own climb could carry it
    // beyond 2.8 and make it flicker.
    showTip = std::abs(heroine.x - node().x()) <= kReachX && (showTip || std::abs(heroine.y - node().y()) <= 2.8f);
    glide(showTip, 3.f);
}

void uiPoint::glide(bool up, float speed) {
    const float y = node().y();
    const float top = m_startPos.y + kRise;
    const float move = speed * data::m_deltaTime;
    if (up)
        node().setY(y >= top ? top : y + move);
    else
        node().setY(std::max(y - move, m_startPos.y));
}

}  // namespace tamsel
