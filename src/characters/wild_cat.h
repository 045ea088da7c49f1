#pragma once

#include "characters/character.h"

namespace tamsel {

/// The wild cat. It prowls its floor and wakes the granny when it sees the heroine or a free duckling.
class yemao final : public Character {
public:
    std::string idleName = "idle";
    std::string walkName = "walk";
    float m_moveSpeed = 1.f;
    EnemyState m_state = EnemyState::idle;  ///< `fight` is the alarm.
    WalkDir m_walkDir = WalkDir::left;
    Ref<yemao> m_linkMirror;

    yemao() : Character(WalkDir::right) {}

    void initLinkData(Ref<yemao> link) { m_linkMirror = link; }
    void setState(EnemyState state);

    void fields(Fields& field) override;
    void start() override { face(m_walkDir); }
    void step() override;

private:
    static constexpr float maxIdelTime = 1.f;

    void rest();
    void walk();
    bool canFight() const;
    bool sees(const Node& other) const;
    void updataLinkData();

    float m_idleTime = maxIdelTime;
};

}  // namespace tamsel
