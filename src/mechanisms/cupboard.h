#pragma once

#include <string>

#include "shell/vocabulary.h"

namespace tamsel {

/// A cupboard with a prop inside. It opens and shuts together with its twin.
class cupboard final : public Component {
public:
    Ref<Skeleton> skeletonAnimation;
    Ref<cupboard> m_linkAction;  ///< The twin.
    NodeRef m_showProp;
    bool m_open = false;

    void initLinkData(const Ref<cupboard>& curlink) { m_linkAction = curlink; }
    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override;

private:
    void swing(bool open);
    void clipEnded(const std::string& clip);
    void showProp(bool show);

    bool showAction = false;  ///< This copy was used, and its doors are still moving.
};

}  // namespace tamsel
