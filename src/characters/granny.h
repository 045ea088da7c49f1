#pragma once

#include "characters/character.h"

namespace tamsel {

/// The granny. Woken by the cat, she goes next door, shuts the cage on the ducklings and returns to bed.
class laonainai final : public Character {
public:
    std::string idleName = "idle";
    std::string walkName = "walk";
    std::string sleepName = "sleep";
    float m_moveSpeed = 1.f;
    EnemyState m_state = EnemyState::idle;  ///< `idle` is asleep, `fightAction` standing next door.
    Ref<laonainai> m_linkMirror;

    laonainai() : Character(WalkDir::left) {}

    void initLinkData(Ref<laonainai> link) { m_linkMirror = link; }
    /// The alarm. She hears it only in her sleep.
    void toOtherRoom();
    void setState(EnemyState state);

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void setOut(WalkDir side, float targetX);
    void walk();
    void shutCages();
    void linger();
    void catchHeroine();
    void updataLinkData();

    float m_idleTime = 0.f;
    WalkDir m_walkDir = WalkDir::left;
    Vec2 startPos{};  ///< Her bed.
    Vec2 targetMovePos{};
};

}  // namespace tamsel
