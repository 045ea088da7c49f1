#pragma once

#include "shell/data.h"

namespace tamsel {

/// Keeps a character at a distance from the heroine, and dashes past her when it is cornered.
class Flight {
public:
    static constexpr float kBodyW = 0.4f;

    /// Away from her, or the way of the dash.
    WalkDir heading(const Node& body) const;
    /// The point that must be road for the flight to go on.
    Vec2 pointAhead(const Node& body, float speed) const;
    static bool threatened(const Node& body);
    /// Starts a dash when she is on the ground and close, or the edge of the screen is. Says whether it did.
    bool dashIfCornered(const Node& body);
    /// One tick's run. A dash aims `dashFactor` strides ahead and, like every approach, covers half of that.
    void run(Node& body, float speed, float dashFactor) const;
    void endDash() { m_moveAction = WalkDir::none; }

private:
    WalkDir m_moveAction = WalkDir::none;  ///< The way of the dash.
};

}  // namespace tamsel
