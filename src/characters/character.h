#pragma once

#include <string>
#include <string_view>

#include "shell/data.h"

namespace tamsel {

/// What the characters have in common: a puppet that faces one way or the other, and the pose that a twin copies.
class Character : public Component {
public:
    NodeRef graphicsRoot;  ///< The child that carries the art. Turning it is the facing.
    Ref<Skeleton> skeletonAnimation;

    void fields(Fields& field) override;

protected:
    /// What a twin takes besides x, y, the parent and the facing.
    struct TwinCopies {
        bool depth = false, clip = true, scale = false;
    };

    /// `artFaces` is the way the puppet looks while it is not flipped.
    explicit Character(WalkDir artFaces) : m_artFaces(artFaces) {}

    void face(WalkDir side);
    /// Faces right when `x` is greater than its own, else left.
    void faceToward(float x);
    /// Faces that way and moves by `speed` units a second.
    void stride(WalkDir side, float speed);
    /// A stride that turns back first where the road ends.
    void stroll(WalkDir& side, float speed);

    void setClip(std::string_view clip);
    const std::string& currentClip() const;

    /// Switches the art and the step on or off together.
    void setPresent(bool present);

    /// Puts the twin one screen away, in the same pose.
    void poseTwin(Character& twin, TwinCopies copies) const;

    /// Falls over unless `alreadyDown`, and on screen takes the twin along.
    void fallOver(const Ref<Character>& twin, bool alreadyDown, std::string_view falling, std::string_view lying);

private:
    WalkDir m_artFaces;
};

}  // namespace tamsel
