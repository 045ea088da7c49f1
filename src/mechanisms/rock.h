#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mechanisms/roller.h"

namespace tamsel {

/// A stone that rolls along the floors and turns at walls. It kills the heroine and stuns patrollers and guards.
class rock final : public Roller {
public:
    static constexpr std::string_view kNoThrower = "null";

    Ref<rock> m_linkRock;
    std::string m_linkManangeTag{kNoThrower};  ///< Of the throwers that count it.
    NodeRef m_linkHouse;                       ///< The character that it knocks out on level 23.

    void initLinkData(Ref<rock> curlink) { m_linkRock = curlink; }
    void getWorldDeliverier();
    /// Removes it, and has its thrower throw again at once.
    void clear();
    void resetData() { node().destroy(); }

    void step() override;

private:
    enum class State { rolling, falling };

    bool judgeYByTile();
    void followDrag();
    void jump(float speed) const;
    void roll();
    void walkControl(float speed);
    bool bridgesCrack(float x) const;
    bool catchesHeroine() const;
    void stunEnemies() const;
    void hitHouse() const;
    void teleport();
    void leave();
    void updataLinkData() const;

    State m_state = State::falling;
    bool m_isGrounded = false;
    std::vector<NodeRef> m_curWorldDeliverier;  ///< Level 23's teleporters.
    float showDelayTime = 0.f;                  ///< Seconds until it may teleport again.
};

/// Makes a stone, lets `setUp` fill it in, and gives it a twin.
void throwStone(Vec2 at, const std::function<void(rock&)>& setUp);

}  // namespace tamsel
