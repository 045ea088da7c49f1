#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// The drawer that shows the keepsakes found in this chapter. It has no handle until there is one.
class RewardList final : public Component {
public:
    NodeRef handle, shelf;
    Template item;

    void fields(Fields& field) override;
    void step() override;

private:
    int m_shown = 0;
};

}  // namespace tamsel
