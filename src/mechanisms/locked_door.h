#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// A door that she unlocks by standing at it. The level is won when the last one is open.
class door final : public Component {
public:
    /// Unfolds a door that the level began by hiding. A door in plain view stays as it is.
    void show(bool show);
    void showOpenLoceAction(float actionTime);

    void start() override;
    void step() override;

private:
    void setUsable(bool usable);
    bool heroineIsAtIt() const;

    bool m_isopen = false;
};

}  // namespace tamsel
