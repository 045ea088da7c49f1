#pragma once

#include <cstdint>

#include "shell/vocabulary.h"

// For a developer to add to any scene. No shipped scene has them.

namespace tamsel {

/// Shows how many ticks ran in the last second of real time.
class DebugScreen final : public Component {
public:
    void countFrame(std::int64_t nowMilliseconds);

    void start() override;
    void step() override;

private:
    Ref<Label> m_label;
    std::int64_t mFrameCount = 0;
    std::int64_t mLastFrameTime = 0;  ///< When this second began; 0 before the first frame.
    std::int64_t mLastFps = 0;
};

/// A button to hang an experiment on. It does nothing.
class TestCase final : public Component {
public:
    void start() override;
};

}  // namespace tamsel
