#pragma once

#include "characters/character.h"
#include "heroine/tip_offer.h"

namespace tamsel {

/// The guide. In the first level it hops ahead of the heroine along a route; elsewhere it stands and talks.
class rabbit final : public Character {
public:
    enum class State {
        state_stand,
        state_moveToHero,
        state_jiaohuIdle,
        state_moveTargetPos1,
        state_jhIdle2,
        state_moveTodoor,
        gone
    };

    SoundClip m_soundEff;  ///< Its voice.
    int m_idelCinemaId = -1;
    State m_state = State::state_stand;
    TipOffer m_tip;
    bool firstMove = true;  ///< The first part of the route is still to do.

    rabbit() : Character(WalkDir::right) {}

    /// Also starts its appearance.
    void initLinkData(Ref<rabbit> link);
    void OnHitEnter();
    /// A cut-scene sends it along the next part of its route, and waits until it asks for the next frame.
    void showTipOnComplete();
    void movtToDoor();
    void playAnimation(std::string_view name) { setClip(name); }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void offerTalk();
    void changeData();
    void keepToRoad();
    void walkToHeroine();
    void startGreeting();
    int standingCutscene() const;
    void walkToDoor();
    void vanish();

    void followRoute();
    /// Whether it has arrived.
    bool stepToTarget(float maxStep);
    void hop();
    void walkLastOfFirstPart();
    void walkBack();
    void walkLeft();
    void showEdgeSign(bool shown);
    void changePos();

    void HandleEvent(const std::string& clip, const std::string& event);
    void changeLinkData();

    Ref<rabbit> m_linkRabbit;
    int m_movePosId = 0;      ///< The next point of the route to take.
    float m_delayTime = 0.f;  ///< Seconds since the last one.
    Vec2 targetMovePos{};
    bool m_showPropTipAction = false;  ///< It is busy talking.
};

}  // namespace tamsel
