#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

/// Looks at its node's position. At zoom 1 it sees 19.2 by 10.8 units.
class Camera final : public Component {
public:
    /// A `cutscene` camera replaces the `main` one while it is active. The `interface` one sees kInterfaceLayer.
    enum class Role { main, cutscene, interface };

    Role role = Role::main;
    float zoom = 1.f;
    Color background = kBlack;

    Vec2 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec2 worldPoint) const;
    /// 0 at the left and bottom edges of the screen, 1 at the right and top.
    Vec2 worldToViewport(Vec2 worldPoint) const { return worldToScreen(worldPoint) / kScreenPixels; }

    void fields(Fields& field) override;
};

/// Empty when the scene has none.
Ref<Camera> mainCamera();
/// The camera through which a node on that layer is seen now. Empty means a fixed view of the origin.
Ref<Camera> cameraFor(int layer);

/// From the world to screen points, as the camera for that layer maps it.
Affine viewOf(int layer);

}  // namespace engine
