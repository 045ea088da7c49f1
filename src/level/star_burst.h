#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// Paper stars that fly out of a point, turn and fade: the cheer as she leaves a won level.
class StarBurst final : public Component {
public:
    void start() override;
};

}  // namespace tamsel
