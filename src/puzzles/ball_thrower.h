#pragma once

#include <string>
#include <string_view>

#include "shell/data.h"

namespace tamsel {

/// Throws a note ball whenever the level's music switch is used.
class noteRockManager final : public Component {
public:
    enum class ManType { rock, enemy, noteRock };

    ManType m_addObjTyp = ManType::noteRock;  ///< Any other kind throws nothing.
    Ref<Skeleton> skeletonAnimation;
    WalkDir m_dir = WalkDir::left;
    worldId m_curWorldId = worldId::world0;

    // Handed to the ball; see noteRock.
    float m_moveSpeed = 2.f;
    float m_vX = 3.f, m_vY = 0.3f, m_aY = 0.2f;
    int m_jumpCount = 3;
    bool useGravity = true;
    float m_moveSpeed_Y = 4.f;

    /// Winds up. The ball leaves at the clip's event.
    void init();
    void initLinkData(Ref<noteRockManager> curlink) { m_linkActor = curlink; }
    bool canThrow() const;

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void playAnimation(std::string_view hitAnimation, std::string_view currentAnimation);
    void onClipEvent(const std::string& clip, const std::string& event);
    void addChild();

    Ref<noteRockManager> m_linkActor;
};

}  // namespace tamsel
