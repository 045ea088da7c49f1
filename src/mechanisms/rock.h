#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/data.h"

namespace tamsel {

/// What stones and balls have in common: a picture that spins as they roll, and a twin that they keep in place.
class Roller : public Component {
public:
    NodeRef graphicsRoot;
    WalkDir m_dir = WalkDir::left;
    float moveSpeed = 2.f;   ///< Units a second.
    float rotaSpeed = 50.f;  ///< Degrees a second.
    worldId m_curWorldId = worldId::world0;

    void fields(Fields& field) override;

protected:
    void spin() const;
    /// How far it rolls in this tick at that speed; negative to the left.
    float stride(float speed) const;
    /// It has reached the end of the front strip, which does not wrap.
    bool atFrontStripEnd() const;
    bool fellOutOfWorld() const;
    void placeTwin(Roller& twin) const;
};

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

/// Makes a template in the current world, in front of the strips, and tags it "rock".
Node& spawnRoller(std::string_view path, Vec2 at);
/// A copy beside `original` in the tree, one screen away.
Node& spawnTwin(const Node& original);
/// Introduces the T of each copy to the other's.
template <class T>
void pairTwins(const Node& one, const Node& other) {
    one.get<T>()->initLinkData(other.get<T>());
    other.get<T>()->initLinkData(one.get<T>());
}
/// Makes a stone, lets `setUp` fill it in, and gives it a twin.
void throwStone(Vec2 at, const std::function<void(rock&)>& setUp);

}  // namespace tamsel
