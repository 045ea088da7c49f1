#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// Glides its camera after a target, within limits.
class ConCamera final : public Component {
public:
    NodeRef target;
    Vec3 offset{};
    Vec3 min{}, max{};
    float smoothing = 5.f;  ///< Share of the remaining way covered per second.

    /// Follows `tar` in height alone, from 0 up to `offsetY`.
    void initData(const NodeRef& tar, float offsetY);
    void setTarObj(const NodeRef& tar) { target = tar; }

    void fields(Fields& field) override;
    void lateStep() override;
};

}  // namespace tamsel
