#pragma once

#include <vector>

#include "shell/data.h"

namespace tamsel {

/// On the level's root: the markers under which the program reads its arrows.
class arrorListData final : public Component {
public:
    struct arrorArrayData {
        std::vector<NodeRef> m_curWorldArrowList;
    };
    std::vector<arrorArrayData> m_arrows;  ///< By world.

    void fields(Fields& field) override;
};

/// An arrow on strip 3. The lit form of its child "arrow" is four sprites further on.
class arrotTag final : public Component {
public:
    WalkDir m_dir = WalkDir::left;

    void fields(Fields& field) override;
};

/// A block that takes one step for each arrow read.
class arrowPhyMove final : public Component {
public:
    float m_walkSpeed = 4.f;

    void initLinkData(Ref<arrowPhyMove> source) { m_link = source; }
    void move(WalkDir m_dir);

    void fields(Fields& field) override;
    void step() override;

private:
    void updataLinkData();
    Vec2 destination() const;

    Ref<arrowPhyMove> m_link;
    Vec2 m_lastPos{};  ///< Where the step began.
    WalkDir m_curMoveDir = WalkDir::none;
    bool m_toMove = false;
};

}  // namespace tamsel
