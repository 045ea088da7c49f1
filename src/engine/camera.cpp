/*
 * Converts between world units and screen points and chooses the camera that a layer is seen
 * through. worldToScreen and viewOf share the map built by view, and screenToWorld undoes that
 * map. Cameras are looked up in the scheduler on each call, so a change of role or enabled state
 * shows at once.
 */
#include "engine/camera.h"

#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

Affine view(Vec2 centre, float zoom) {
    const float scale = kPixelsPerUnit * zoom;
    return {{scale, 0.f}, {0.f, scale}, 0.5f * kScreenPixels - centre * scale};
}

Ref<Camera> firstWithRole(Camera::Role role, bool onlyInUse) {
    for (Component* each : World::current().scene().scheduler().all(Scheduler::Role::camera)) {
        auto* camera = static_cast<Camera*>(each);
        if (camera->role == role && (!onlyInUse || (camera->enabled() && Scheduler::present(*camera)))) return camera;
    }
    return {};
}

}  // namespace

Vec2 Camera::screenToWorld(Vec2 screenPoint) const {
    // The zoom must not be zero, since it divides here.
    return Vec2(node().position()) + (screenPoint - 0.5f * kScreenPixels) / (kPixelsPerUnit * zoom);
}

Vec2 Camera::worldToScreen(Vec2 worldPoint) const { return view(node().position(), zoom)(worldPoint); }

void Camera::fields(Fields& field) {
    field("role", role);
    field("zoom", zoom);
    field("background", background);
}

Ref<Camera> mainCamera() { return firstWithRole(Camera::Role::main, false); }

Ref<Camera> cameraFor(int layer) {
    if (layer == kInterfaceLayer) return firstWithRole(Camera::Role::interface, true);
    const Ref<Camera> cutscene = firstWithRole(Camera::Role::cutscene, true);
    // Unlike the cutscene camera, the main one is taken even while it is disabled.
    return cutscene ? cutscene : mainCamera();
}

Affine viewOf(int layer) {
    const Ref<Camera> camera = cameraFor(layer);
    return camera ? view(camera->node().position(), camera->zoom) : view({}, 1.f);
}

}  // namespace engine
