#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// A jar in a web. Scissors cut it down, and a rolling ball cracks it and then breaks it.
class dropBox final : public Component {
public:
    int count = 2;  ///< Hits until it breaks.

    void drop();
    void showHitAction();

    void fields(Fields& field) override;
    void start() override;

private:
    void land();
};

}  // namespace tamsel
