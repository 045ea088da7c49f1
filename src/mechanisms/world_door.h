#pragma once

#include <string>
#include <vector>

#include "heroine/tip_offer.h"
#include "shell/data.h"

namespace tamsel {

/// A gate to another sub-scene. A lever opens it, and a doorway on another strip must be lined up behind it.
class doorSwitch final : public Component {
public:
    bool m_isOpen = false;
    Ref<Skeleton> skeletonAnimation;
    std::string openActionName = "open", closeActionName = "close";
    std::string openIdleActionName = "openidle";    ///< Waits to open: follows the closing.
    std::string closeIdleActionName = "closeidle";  ///< Waits to close: follows the opening.
    int m_toWorldId = -1;

    void changState();
    /// Makes `other` a doorway of this gate, also while it is hidden, and of the others of its tag.
    void addLink(const NodeRef& other);
    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void HandleEvent(const std::string& clip, const std::string& event);
    /// Whether one of its doorways lines up with it.
    bool fixPos() const;

    TipOffer m_tip;
    std::vector<NodeRef> m_dict_linkInDoors;
    bool canIn = false;  ///< It has swung open.
};

}  // namespace tamsel
