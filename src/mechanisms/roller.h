#pragma once

#include <string_view>

#include "shell/data.h"

namespace tamsel {

/// What stones and balls have in common: a picture that spins as they roll, and a twin that they keep in place.
class Roller : public Component {
public:
    static constexpr float kRadius = 0.32f;

    NodeRef graphicsRoot;
    WalkDir m_dir = WalkDir::left;
    float moveSpeed = 2.f;   ///< Units a second.
    float rotaSpeed = 50.f;  ///< Degrees a second.
    worldId m_curWorldId = worldId::world0;

    void fields(Fields& field) override;

protected:
    /// It is the copy that acts: the one on screen or, with both exactly at the edges, the one that rolls in.
    bool leadsPair() const;
    void spin() const;
    /// How far it rolls in this tick at that speed; negative to the left.
    float stride(float speed) const;
    /// It has reached the end of the front strip, which does not wrap.
    bool atFrontStripEnd() const;
    bool fellOutOfWorld() const;
    void placeTwin(Roller& twin) const;
};

/// Makes a template in the current world, in front of the strips, and tags it "rock".
Node& spawnRoller(std::string_view path, Vec2 at);
/// A copy beside `original` in the tree, one screen away.
Node& spawnTwin(const Node& original);

}  // namespace tamsel
