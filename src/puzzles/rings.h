#pragma once

#include <array>

#include "engine/input.h"
#include "shell/vocabulary.h"

namespace tamsel {

/// Concentric rings, the children "0", "1" and so on, that a finger turns and that snap when it lifts.
/// The ring being held is kept here, so it is dropped with the board.
class RingBoard final : public Component, public engine::GestureReceiver {
public:
    /// Turns a ring as a wheel that is pushed sideways at `curPos`. Both arguments are in screen pixels.
    void rotateMap(int id, Vec2 deltaMove, Vec2 curPos) const;

    void start() override;
    void OnDrag(const engine::Drag& drag) override;
    void OnFingerUp(const engine::FingerUp& up) override;

private:
    static constexpr int kNone = -1;
    static constexpr int kSlots = 8;
    /// A ring's slots as they lie now, clockwise from the top.
    using Slots = std::array<NodeRef, kSlots>;

    NodeRef ring(int id) const;
    Slots slotsOf(int id) const;
    float fingerAngle(Vec2 screenPoint) const;
    void pickRing(const engine::Drag& drag);
    void rotateEulerAnglesMap(int id, float value) const;
    void resetRotateData(int id, int angledata);
    void examine(int id);
    bool allUpright() const;
    /// Keeps what each numbered ring shows at each slot in the level's configuration, ring "0" in the first list.
    void storeReadOut() const;
    bool markSquares() const;
    bool markSums() const;

    int m_rotareMiniMap = kNone;   ///< The ring held.
    float m_lastRotateData = 0.f;  ///< The finger's angle around it.
    bool dragDelay = false;        ///< Its snap has been examined; the next drag message only lets it go.
};

}  // namespace tamsel
