#pragma once

#include <functional>

#include "shell/data.h"

namespace tamsel {

/// Sheets "page0", "page1" and so on, which turn about their left edge.
class Book : public Component {
public:
    int m_pageId = 0;     ///< Sheets turned to the left.
    int m_maxPageId = 4;  ///< A switch turns it up to two less than this.

    void fields(Fields& field) override;

protected:
    bool canTurn(bool dragLeft) const;
    Node& sheet(int number) const;
    /// The depth of a sheet in mid-turn, in front of all the others.
    float frontDepth() const;
    /// Counts the page and turns its sheet under the lock. `turned` runs at the end, and may be empty.
    void turnSheet(bool dragLeft, std::function<void()> turned);

private:
    /// Each swaps what the turning sheet shows while it is edge on: in a turn forward, and in one back.
    virtual void changeDataL() const = 0;
    virtual void changeDataR() const = 0;
};

/// A book as big as the level. Each side of a sheet carries a part of the level, so a turn swaps what is live.
class flipBook final : public Book {
public:
    /// True turns forward.
    void toFlip(bool dragLeft);
    /// The turn that ends the game's last level and reveals the wise man.
    void actionFlip();

    void start() override { changePageOrderLayer(); }

private:
    void turnForward();
    void turnBack();
    void changePageOrderLayer() const;
    void reSetLayerL() const;
    void reSetLayerR() const;
    void changeDataL() const override;
    void changeDataR() const override;
    void meetWiseMan() const;
};

/// A small book that turns along with the big one.
class flipMiniBook final : public Book {
public:
    void toFlip(bool dragLeft);

private:
    void changeDataL() const override;
    void changeDataR() const override;
};

}  // namespace tamsel
