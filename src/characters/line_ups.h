#pragma once

#include <vector>

#include "shell/data.h"

namespace tamsel {

/// Wakes the NPC on its node while certain objects stand in a column with it.
class catmonkey final : public Component {
public:
    NodeRef m_linkAction;            ///< Its skeleton shows the open and the closed look.
    std::vector<NodeRef> m_lineObj;  ///< All that share a tag with one of these must line up.

    void fields(Fields& field) override;
    void step() override;

private:
    Ref<Skeleton> look() const;
    bool linedUp() const;
    void open();
    void close();
    void enableNpc(bool enabled);

    bool showAction = false;  ///< Open until the next drag.
};

/// Raises the exit doors once its points stand on tiles whose lights count upwards.
class samerole final : public Component {
public:
    std::vector<NodeRef> m_link;  ///< The points, in order.

    void fields(Fields& field) override;
    void step() override;

private:
    /// Whether all of them fit.
    bool lightFittingPairs() const;

    bool openDoor = false;
};

}  // namespace tamsel
