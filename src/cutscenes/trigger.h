#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// An unseen spot on the floor that starts a cut-scene. Those that share a tag fire once between them.
class cinemaLogic final : public Component {
public:
    int m_cinemaId = 0;

    void fields(Fields& field) override;
    void start() override;
    void step() override;
};

}  // namespace tamsel
