#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/signal.h"

namespace engine {

// Screen points are design pixels from the bottom left corner, y up.

struct Tap {
    Vec2 position;
};

struct Drag {
    Vec2 start, position;
    Vec2 motion;  ///< Since the message before; it may be 0.
};

enum class SwipeDirection { left, right, up, down };

struct Swipe {
    Vec2 start, position;
    SwipeDirection direction;
};

struct FingerUp {
    Vec2 position;
};

/// A component that also derives from this gets the gestures while it is started, enabled and active.
/// At a release the order is: swipe or tap, finger-up, and then the press of a button.
class GestureReceiver {
public:
    virtual void OnTap(const Tap& /*tap*/) {}
    virtual void OnDrag(const Drag& /*drag*/) {}
    virtual void OnSwipe(const Swipe& /*swipe*/) {}
    virtual void OnFingerUp(const FingerUp& /*up*/) {}

protected:
    ~GestureReceiver() = default;
};

/// A rectangle of the interface's own hit world, which probes do not see. Only the nearest one is hit.
class HitArea : public Component {
public:
    Vec2 size{1.f};
    Vec2 offset{};

    bool contains(Vec2 screenPoint) const;
    void fields(Fields& field) override;

protected:
    HitArea() = default;
};

/// Swallows the presses meant for whatever lies behind it.
class Blocker final : public HitArea {};

/// Pressed by a tap. A disabled button still blocks.
class Button final : public HitArea {
public:
    std::string message;
    Signal<Node& /*button*/> onPress;

    void fields(Fields& field) override;
};

/// The node of the nearest button or blocker under a screen point.
NodeRef hitInterface(Vec2 screenPoint);

/// The back key (Escape) went down in this tick.
bool backKeyPressed();

/// Lays its active children out in rows, from its own origin rightwards and down, whenever their number changes.
class Grid final : public Component {
public:
    Vec2 cell{1.f};
    int columns = 0;  ///< 0 keeps all in one row.
    bool centred = false;

    void reposition();
    void fields(Fields& field) override;
    void start() override { reposition(); }
    void lateStep() override;

private:
    std::vector<NodeRef> cells() const;
    std::size_t m_laidOut = 0;
};

}  // namespace engine
