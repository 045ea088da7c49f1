#pragma once

#include <functional>

#include "shell/enums.h"
#include "shell/vocabulary.h"

namespace tamsel {

/// The bubble in which someone thinks of the item they want.
class propTip final : public Component {
public:
    NodeRef m_data;

    /// Calls `action`, which may be empty, once the bubble has shrunk away again.
    void show(std::function<void()> action, propKeyType propid);

    void fields(Fields& field) override;
    void wake() override;
};

/// A slot of the bar of carried items.
class propTipUi final : public Component {
public:
    Ref<Sprite> m_icon;

    void setSpriteId(propKeyType m_curkeyTye);

    void fields(Fields& field) override;
};

}  // namespace tamsel
