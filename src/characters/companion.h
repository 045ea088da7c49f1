#pragma once

#include "characters/character.h"

namespace tamsel {

/// The small white companion that wakes the heroine in the opening, and greets her once more on level 15.
class xiaobai final : public Character {
public:
    std::string idle0Name = "idle0";
    std::string idle1Name = "idle1";
    std::string idle2Name = "idle2";

    xiaobai() : Character(WalkDir::left) {}

    /// The greeting.
    void initAction_2_8();

    void fields(Fields& field) override;
    void start() override;

private:
    void initAction();
    void HandleEvent(const std::string& clip, const std::string& event);
    void clipEnded(const std::string& clip);
};

}  // namespace tamsel
