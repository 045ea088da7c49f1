#pragma once

#include <array>
#include <vector>

#include "shell/vocabulary.h"

namespace tamsel {

/// The title screen. It logs in, by itself or by a button as the host prefers, and the answer leads into the game.
class main final : public Component {
public:
    /// On to the menu, or straight into the first level for a new player.
    void toGame();

    void event_startgame(Node& button);
    void event_logingame(Node& button);
    void event_shiLingTiShi(Node& button);
    void event_closeShiLingTiShi(Node& button);

    void fields(Fields& field) override;
    void start() override;

private:
    void showLoginButtons();
    void toGameDelay(float time);
    void showName(float time);

    std::vector<Ref<Skeleton>> m_action;
    std::array<NodeRef, 3> nameList;  ///< The title in letters, in simplified and in traditional Chinese.
    std::vector<NodeRef> btnList;     ///< Log in, and exit.
    NodeRef m_buttons;                ///< Hidden while the age notice shows.
    NodeRef btn_shiLingTiShi, btn_closeShiLingTiShi;
    NodeRef shiLingTiShi;  ///< The age notice.
};

}  // namespace tamsel
