#pragma once

#include "shell/vocabulary.h"

// Components that only say what an object is. The rules go by the map's nail list and by tags.

namespace tamsel {

/// A nail that pins a strip.
class nail final : public Component {};

/// A sloping tile.
class slope final : public Component {};

/// A plain block.
class phy final : public Component {};

/// A designer's aid: logs its height in every tick, from the middle of the screen and from the bottom.
class logPos final : public Component {
public:
    void step() override;
};

}  // namespace tamsel
