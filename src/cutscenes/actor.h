#pragma once

#include <string>
#include <string_view>

#include "heroine/tip_offer.h"
#include "shell/vocabulary.h"

namespace tamsel {

/// A member of the story's cast: it stands in the level, offers a talk, and is moved about by cut-scenes.
class cinemaNpc final : public Component {
public:
    Ref<Skeleton> skeletonAnimation;
    NodeRef graphicsRoot;
    std::string idle0Name = "idle";
    int m_cinmmaId = 0;  ///< The cut-scene that its tip starts.
    bool m_loadingShow = true;

    /// At once, or with a turn of the card while a cut-scene runs.
    void show(bool show);
    void playAnimation(std::string_view animation);
    void playIdleAnimation();
    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void offerTalk();

    TipOffer m_tip;
};

}  // namespace tamsel
