#pragma once

#include <optional>
#include <vector>

#include "characters/character.h"

namespace engine {
class Value;
}

namespace tamsel {

/// What the two kinds of monkey share: the throw clip lets go of a rolling stone and its twin.
class ThrowingMonkey : public Character {
public:
    std::string inName = "in";
    std::string fightName = "reng";
    worldId m_curWorldId = worldId::world0;
    WalkDir m_walkDir = WalkDir::left;  ///< The side it faces and throws to.
    float m_moveSpeed = 2.f;            ///< Of the stone.

    void fields(Fields& field) override;
    void start() override;

protected:
    ThrowingMonkey() : Character(WalkDir::right) {}

    /// The moment in the throw clip at which the stone leaves the hand.
    virtual void release() = 0;
    /// Makes no stone off screen, or while the world changes.
    void addBall(const NodeRef& house = {});

private:
    void HandleEvent(const std::string& clip, const std::string& event);
};

/// A monkey that pops up, throws and ducks away whenever the timer names it.
class monkey final : public ThrowingMonkey {
public:
    std::string outName = "out";
    int m_monkeyId = 0;

    void init();
    void fields(Fields& field) override;

private:
    void release() override;
};

/// The monkey that visits the house of level 23 with a stone. Elsewhere it shadows the heroine and throws on demand.
class singlemonkey final : public ThrowingMonkey {
public:
    enum class State { wait, walkIn, throwing, walkOff };

    NodeRef m_hitShuwang;  ///< The house.
    State m_state = State::wait;
    float m_deLayTime = 10.f;  ///< Seconds between two visits.
    float m_monkeyMoveSpeedX = 2.f;
    float m_targetMovePos = -2.56f;  ///< The x from which it throws.

    void init();
    void fields(Fields& field) override;
    void step() override;

private:
    void release() override;
    void visitHouse();

    float m_time = 3.f;  ///< Seconds until the next visit.
};

/// The timer that tells the monkeys when to throw.
class controlMonkey final : public Component {
public:
    /// One volley. Content writes it as a list of monkey ids.
    struct TransformClass {
        std::vector<int> m_curCountData;
    };

    float m_offsetMaxDelayTime = 10.f;  ///< Seconds between two volleys.
    std::vector<TransformClass> m_data;

    void fields(Fields& field) override;
    void step() override;

private:
    void volley();

    float m_delayTime = 5.f;
    std::size_t m_count = 0;
    std::optional<std::vector<Ref<monkey>>> m_linkMonkey;  ///< Found at the first volley.
};

void read(const engine::Value& value, controlMonkey::TransformClass& out);

}  // namespace tamsel
