#pragma once

#include <string_view>
#include <vector>

#include "engine/input.h"
#include "shell/vocabulary.h"

namespace tamsel {

/// The menu: a page for each chapter with its eight levels, and the options, the album and the gifts around them.
class level final : public Component, public engine::GestureReceiver {
public:
    /// The dispatcher of the fixed buttons and of every layer's. It goes by the button's name.
    void event_btnUi(Node& button);
    void event_togame(Node& button);
    void showSingleTip(Node& button);
    void changePage(Node& button);
    void changeSdkState(std::string_view info);
    /// Drops the flag on the chosen level, then leaves for it.
    void iapToGame();
    void giftGalleryClosed();

    void fields(Fields& field) override;
    void start() override;
    void OnSwipe(const engine::Swipe& swipe) override;

private:
    struct Command;

    static constexpr int kMenuMusic = 16;

    // menu_pages.cpp
    int lastPage() const { return static_cast<int>(m_actions.size()) - 1; }
    bool isTextPage(int page) const;
    Skeleton& chapterAnimation(int page) const;
    void makeLevelButton(int levelId);
    void makeChapterPages();
    void placeFlag(Node& button, float height);
    void turnPage(int by);
    void beginSlide();
    void showPage();
    void showButtonGroup(int shownPage);
    void showPageTexts();
    void updateArrows();
    Node& pageDot(int page) const;

    // menu_layers.cpp
    static const Command* findCommand(std::string_view name);
    void routeButtons(Node& root);
    Node& openLayer(std::string_view path, Node& parent);
    void openOptions();
    void closeOptions(Node& button);
    void openLanguages();
    void chooseLanguage(Node& button);
    void refreshLanguages();
    void closeLanguages(Node& button);
    /// The page's texts and the caption of the language button.
    void refreshPageLanguage();
    bool levelsCrossed() const;
    Node& giftLayer(std::string_view name);
    void openGifts();
    void closeGiftTip();
    void refreshGiftButton();

    // menu_album.cpp
    void openAlbum();
    void closeAlbum();
    void makeAlbumTabs();
    void turnAlbum(int by);
    void showAlbumPage();
    void dropShownRewards(Node& list);
    void fillAlbumPage();
    void makeRewardButton(Node& list, int rewardId);
    void enableAlbumButtons(bool enabled);

    NodeRef layer_map;  ///< Holds the pages and slides sideways.
    NodeRef layer_ui, layer_tip, layer_gift;
    std::vector<Template> m_actions;  ///< The chapter pages.
    Template m_actionTextTip;         ///< Stands in for the last of them in the first edition.
    NodeRef m_arrowL, m_arrowR;
    NodeRef m_qizi;  ///< The flag on the current level.
    Ref<Label> m_chapterTip;
    NodeRef m_sdkLogOutBtn, giftBtn;

    bool m_showPause = false;   ///< A layer is open, so swipes are ignored.
    bool m_showAction = false;  ///< The pages are sliding.
    bool isTestCross = false;   ///< Opens the gifts as if every level were won.
    NodeRef m_btnObj;           ///< The level button pressed last.
    NodeRef m_commonLayer;      ///< The language chooser.
    NodeRef m_layerReward;      ///< The album, which is kept hidden once it has been closed.
    int m_cruPage = 0;          ///< Of the album.
};

}  // namespace tamsel
