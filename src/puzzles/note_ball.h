#pragma once

#include <vector>

#include "mechanisms/roller.h"

namespace tamsel {

/// A drum that passing note balls strike.
class noteDrum final : public Component {
public:
    int m_noteId = 2;  ///< The sound id that it plays.
    int m_posId = 0;   ///< Its place, where the drums must be struck in order.

    void showHitAction();
    void fields(Fields& field) override;
};

/// One end of a teleporter for note balls and rolling rocks.
class noteDelivery final : public Component {
public:
    int m_id = 0;                 ///< Shared by a pair.
    bool m_inDelivery = true;     ///< A pair has one end of each kind.
    float m_showDelayTime = 1.f;  ///< Seconds that a ball stays inside.

    void fields(Fields& field) override;
};

/// A ball that bounces and rolls along the floors and sounds their notes.
class noteRock final : public Roller {
public:
    bool useGravity = true;
    float moveSpeed_Y = 2.f;  ///< Units per second, falling without gravity.
    float m_vX = 0.f;         ///< Units per second, in the air.
    float vy = 0.f;           ///< Units per tick, at the next bounce.
    float m_maxVy = 0.f;      ///< The same, at the first.
    float ay = 0.2f;          ///< Taken off the speed per tick in each second.
    float m_jumpCount = 3.f;

    /// One of the balls that the music switch set off, which hold the controls until the last has gone.
    bool m_counted = false;

    void getWorldDeliverier();
    void initLinkData(Ref<noteRock> curlink) { m_linkRock = curlink; }

    void fields(Fields& field) override;
    void step() override;

private:
    bool touches(const Node& other) const;
    void strikeDrum();
    void travel();
    bool land(Node& road);
    void soundRoad(Node& road);
    void roll(const Node& road);
    void fly();
    void enterTeleporter();
    void waitInTeleporter();
    Ref<noteDelivery> findExit() const;
    bool reachedExit() const;
    bool isLost() const;
    void leave(bool lost);
    void updataLinkData();

    Ref<noteRock> m_linkRock;
    float m_vY = 0.f;  ///< Units per tick, upwards.
    float m_aY = 0.f;  ///< 0 once the bouncing has ended.
    bool m_jumpState = false;
    NodeRef m_lastHit;
    std::vector<NodeRef> m_roadsMet;
    float m_sinceNewRoad = 0.f;  ///< Seconds.

    std::vector<Ref<noteDrum>> m_curWorldDrum;
    float showHitDrumDelayTime = 0.f;

    std::vector<Ref<noteDelivery>> m_curWorldDeliverier;
    bool canDelivery = false;  ///< It is inside a teleporter.
    float showDelayTime = 0.f;
    float m_deliveryDelayTime = 0.f;
    int id = 0;  ///< The pair and the end that it entered.
    bool indeli = false;
};

/// In this sub-scene a ball crosses the screen once and has no twin.
bool ballsCrossOnce();

/// On this level the balls must strike the drums in their order.
bool drumsHaveOrder();

}  // namespace tamsel
