#pragma once

#include <string>

#include "shell/vocabulary.h"

namespace engine {
class TypewriterEffect;
}

namespace tamsel {

/// The scene between two levels: the heroine marches on to the next while its story is typed out.
class winaction final : public Component {
public:
    /// On into the level.
    void iapToGame();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void makeScenery(int chapter);
    void setUpButtons();
    void describe(int levelId);
    void march();

    NodeRef layer_map;
    Ref<engine::TypewriterEffect> m_eff;
};

/// Counts a number up in the label on its node.
class dataAction final : public Component {
public:
    /// Shows `offset`, then the number.
    void initAction(float cur, float next, float time, std::string offset, float delaytime);
    /// Shows the number, a slash, then `offset`.
    void initAction_(float cur, float next, float time, std::string offset, float delaytime);

private:
    std::string sss;
};

}  // namespace tamsel
