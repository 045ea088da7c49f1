#pragma once

#include <vector>

#include "characters/character.h"

namespace tamsel {

/// A chick or duckling that sits until a turkey comes near, and uncovers a prop when it scurries off.
class xiaoji final : public Character {
public:
    std::string walkName = "walk";
    float m_moveSpeed = 1.f;
    EnemyState m_state = EnemyState::idle;
    Ref<xiaoji> m_linkMirror;
    float m_distOffset = 1.4f;  ///< How near a turkey may come.
    NodeRef m_linkProp;

    xiaoji() : Character(WalkDir::right) {}

    void initLinkData(Ref<xiaoji> link) { m_linkMirror = link; }
    void setState(EnemyState state);

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void idleControl();
    void walkControl();
    void updataLinkData();

    WalkDir m_walkDir = WalkDir::left;
    float m_moveDelayTime = 0.f;  ///< Left of the flight.
    std::vector<NodeRef> m_linsTurkey;
};

}  // namespace tamsel
