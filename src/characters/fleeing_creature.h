#pragma once

#include "characters/character.h"
#include "characters/flight.h"
#include "heroine/tip_offer.h"

namespace tamsel {

/// The one-eyed creature that keeps out of the heroine's reach until she lands on it. Taken, it becomes a prop.
class escapeEnemy final : public Character {
public:
    std::string idle1 = "idle1";
    std::string faint = "faint";
    std::string walk = "walk";
    EnemyState m_state = EnemyState::walk;  ///< `died` is fainted.
    float walkSpeed = 3.f;
    Ref<escapeEnemy> m_linkEnemy;
    propKeyType m_linkPropKeyId = propKeyType::none;
    NodeRef m_linkPropObj;  ///< The clock lock that it is the key to.
    NodeRef m_eyes;
    TipOffer m_tip;

    escapeEnemy() : Character(WalkDir::right) {}

    void initLinkData(Ref<escapeEnemy> curLinkEnemy) { m_linkEnemy = curLinkEnemy; }
    void setState(EnemyState state);
    void OnHitEnter();
    void oncomplete();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void lieFainted();
    void walkControl(float speed);
    bool stomped() const;
    void changeLinkData();

    Flight m_flight;
};

}  // namespace tamsel
