#pragma once

#include <array>

#include "shell/data.h"

namespace tamsel {

/// A lock that opens the teleporters "prop2" when two line pieces meet on it at the right angles.
class linelink final : public Component {
public:
    std::array<NodeRef, 2> m_lineObj;     ///< One member of each group of pieces.
    std::array<float, 2> m_angleValue{};  ///< Degrees from 0 to 360. Either group may show either.

    /// Ends the checking of this lock and its twin.
    void closeTip();

    void fields(Fields& field) override;
    void step() override;
};

}  // namespace tamsel
