#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// A hint that rises while the heroine is close and sinks when she leaves.
class uiPoint final : public Component {
public:
    void start() override { m_startPos = node().position(); }
    void step() override;

private:
    void glide(bool up, float speed);

    Vec3 m_startPos{};
    bool showTip = false;  ///< It is raised or rising.
};

}  // namespace tamsel
