#pragma once

#include <vector>

#include "shell/vocabulary.h"

namespace tamsel {

/// The splash screen: a few pictures in turn, each on its own colour.
class logo final : public Component {
public:
    void fields(Fields& field) override;
    void start() override { changeLogo(0.f); }

private:
    void changeLogo(float time);
    void showNextImage();
    void toMenu(float time);

    Ref<Sprite> m_texture;
    NodeRef m_info;  ///< The first picture's caption.
    std::vector<engine::PictureRef> img;
    std::vector<Color> bgColors;
    std::size_t m_logoIndex = 0;  ///< Of the next picture.
};

/// The screen between the splash and the title.
class loading final : public Component {
public:
    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    Ref<Label> loadtext;
};

/// The screen before the menu and before every level.
class gameLoading final : public Component {
public:
    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void loadScene();

    Ref<Label> loadtext;
    NodeRef m_noteAction;    ///< Announces a music level.
    NodeRef m_chilun;        ///< The gears, which turn otherwise.
    NodeRef m_log1, m_log2;  ///< Shown before a level only.
    bool m_loading = false;
};

}  // namespace tamsel
