#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// A hidden collectible. The switch on its node offers the tip and calls `OnHitEnter`.
class reward final : public Component {
public:
    Ref<Sprite> m_icon;  ///< Its sprite number, as authored, is the reward's id.

    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override { initData(); }

private:
    void initData();

    int m_rewardID = 0;
};

}  // namespace tamsel
