#pragma once

#include <string>
#include <string_view>

#include "shell/data.h"

namespace tamsel {

/// Throws a stone or a note ball every few seconds while it is on screen.
class rockManager final : public Component {
public:
    /// `enemy` throws stones too.
    enum class ManType { rock, enemy, noteRock };

    ManType m_addObjTyp = ManType::rock;
    Ref<Skeleton> skeletonAnimation;
    std::string idleName = "idle", fightName = "rengmaoxian";
    float m_delayTime = 3.f;  ///< Seconds between throws.
    float m_moveSpeed = 2.f;
    WalkDir m_dir = WalkDir::left;
    int m_maxCount = 3;  ///< It throws while no more stones than this are about.
    worldId m_curWorldId = worldId::world0;

    float m_curTime = 0.f;  ///< Seconds to the next throw.
    int m_count = 0;        ///< The stones of its tag that are about.

    void initLinkData(Ref<rockManager> curlink) { m_linkActor = curlink; }
    void addChild();
    void changeCountData(int offset) { m_count += offset; }
    void resetData() { m_count = 0; }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    enum class State { waiting, throwing };

    void beginThrow();
    void playAnimation(std::string_view hitAnimation, std::string_view currentAnimation) const;
    void throwNoteBall(Vec2 at) const;
    void updataLinkData() const;

    State m_state = State::waiting;
    Ref<rockManager> m_linkActor;
};

}  // namespace tamsel
