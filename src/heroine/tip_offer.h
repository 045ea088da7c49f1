#pragma once

#include "shell/data.h"

namespace tamsel {

class tip;

/// What a pause of the game does to a tip. Scale mode resizes the owners, so there some tips are made anew.
enum class TipPause { hide, keep, hideOrDropInScaleMode, keepOrDropInScaleMode };

/// Where an owner departs from the common rule for offering its tip.
struct TipRule {
    bool wanted = true;  ///< The owner's own conditions.
    TipPause pause = TipPause::hide;
    float reachY = 0.15f;
    bool heedsCover = true;       ///< No tip behind a strip that lies in front.
    bool heedsLock = true;        ///< No tip during a scripted action.
    bool heedsEdgeArrow = false;  ///< No tip while the heroine offers her edge arrow.
    bool heedsWin = false;        ///< No tip once she has won.
    bool servesMirror = false;    ///< The mirror heroine counts while she stands in.
};

/// A tip owner's side of the protocol, kept as its member `m_tip`:
///
///     void fields(Fields& field) override { m_tip.fields(field); }
///     void start() override { m_tip.measure(node()); }
///     void step() override { m_tip.step(*this, TipType::mapMove, {.heedsEdgeArrow = true}); }
///
/// An owner with a rule of its own puts it together from the parts that `step` is made of, and ends in `showIf`.
/// Disabling the owner needs no code: its tip then hides itself and does nothing.
class TipOffer {
public:
    SwitchTipIcon m_tipIcon = SwitchTipIcon::none;
    float m_tipOffsetPosH = 0.f;  ///< Added to the tip's height.
    Vec2 m_boxCollider2d{};       ///< The size of the owner's box, once measured.

    /// Reads "m_tipIcon" and "m_tipOffsetPosH".
    void fields(Fields& field);
    /// Takes the size of the owner's box collider, if it has one, and switches it off, so that no probe hits it.
    void measure(const Node& owner);

    /// The whole common rule, for one tick.
    void step(Component& owner, TipType type, const TipRule& rule = {});
    /// The same without its pause test: whether the tip should show now.
    bool gateOpen(const Node& owner, const TipRule& rule = {}) const;
    /// Whether the game is paused, in which case the tip has been treated as `pause` says.
    bool paused(TipPause pause = TipPause::hide);
    /// The heroine is within half the measured width, and `reachY` in height.
    bool inReach(const Node& owner, float reachY = 0.15f, bool servesMirror = false) const;

    /// Makes the tip at first need, `height` plus `m_tipOffsetPosH` over the owner. Returns whether it just did.
    bool show(Component& owner, TipType type, float height);
    /// The same at the usual height, which clears the measured box.
    bool show(Component& owner, TipType type) { return show(owner, type, usualHeight()); }
    void showIf(bool wanted, Component& owner, TipType type, float height);
    void showIf(bool wanted, Component& owner, TipType type) { showIf(wanted, owner, type, usualHeight()); }
    void hide();
    /// Destroys the tip. The next `show` makes a new one.
    void drop();
    void dropAfter(float seconds);
    void dropInScaleMode();
    /// Drops the tip, so that the next one has this icon.
    void changeIcon(SwitchTipIcon icon);
    /// Switches the tip's node, if there is one.
    void setActive(bool active);

    bool exists() const;
    bool shown() const;
    /// Empty while there is no tip.
    NodeRef node() const;

private:
    float usualHeight() const { return 1.4f * m_boxCollider2d.y; }

    Ref<tip> m_tip;
};

/// Something of a strip in front of `owner` lies `height` above it.
bool isCovered(const Node& owner, float height = data::Tile_W * 0.5f);

/// The heroine's position or, with `servesMirror`, that of the mirror heroine while she stands in.
Vec3 tipUserPosition(bool servesMirror = false);

}  // namespace tamsel
