#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// Spikes, which kill the heroine when she stands or walks on them.
class spike final : public Component {
public:
    void start() override;
    void step() override;
};

}  // namespace tamsel
