/*
 * Lets monkeys throw stones when their animation says so. init() starts the clips, an event from a
 * throwing clip reaches release() through the base class, and addBall() then makes the stone. One
 * kind is started in groups by controlMonkey on a timer; the other walks in, throws and walks off
 * by itself, or keeps following the heroine.
 */
#include "characters/monkeys.h"

#include <algorithm>

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "level/controller.h"
#include "mechanisms/rock.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr float kArmLength = 0.68f;
constexpr int kMonkeyStoneSprite = 80;

}  // namespace

void ThrowingMonkey::fields(Fields& field) {
    Character::fields(field);
    field("inName", inName);
    field("fightName", fightName);
    field("m_curWorldId", m_curWorldId);
    field("m_walkDir", m_walkDir);
    field("m_moveSpeed", m_moveSpeed);
}

void ThrowingMonkey::start() {
    face(m_walkDir);
    skeletonAnimation->onEvent.connect(this, &ThrowingMonkey::HandleEvent);
}

void ThrowingMonkey::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    if (clip == "reng" || clip == "rengmaoxian") release();
}

void ThrowingMonkey::addBall(const NodeRef& house) {
    // The clips run on even when no stone is made.
    if (game::m_instance->m_changeWorld || !onScreen(node())) return;
    throwStone(beside(node(), m_walkDir, kArmLength), [&](rock& stone) {
        stone.moveSpeed = m_moveSpeed;
        stone.m_dir = m_walkDir;
        stone.m_curWorldId = m_curWorldId;
        stone.m_linkHouse = house;
        stone.getWorldDeliverier();
        stone.node().at("Graphics/Sprite").get<Sprite>()->setSpriteId(kMonkeyStoneSprite);
    });
}

void monkey::fields(Fields& field) {
    ThrowingMonkey::fields(field);
    field("outName", outName);
    field("m_monkeyId", m_monkeyId);
}

// Each clip plays once, so another call is needed for the next throw.
void monkey::init() {
    skeletonAnimation->play(inName, false);
    skeletonAnimation->queue(fightName, false);
    skeletonAnimation->queue(outName, false);
}

void monkey::release() {
    if (!game::m_instance->m_changeWorld) playSceneSound("zhuangtian");
    addBall();
}

void singlemonkey::fields(Fields& field) {
    ThrowingMonkey::fields(field);
    field("m_hitShuwang", m_hitShuwang);
    field("m_deLayTime", m_deLayTime);
    field("m_monkeyMoveSpeedX", m_monkeyMoveSpeedX);
    field("m_targetMovePos", m_targetMovePos);
}

void singlemonkey::init() { skeletonAnimation->playThenLoop(fightName, inName); }

void singlemonkey::release() {
    // This is what ends the throwing state; step() reads it only in the sub-scene where the monkey
    // visits the house.
    m_state = State::walkOff;
    addBall(m_hitShuwang);
}

void singlemonkey::step() {
    if (gamePaused()) return;
    if (inSubScene(23, 3))
        visitHouse();
    else if (player::m_instance)
        walkTo(node(), heroineNode().x(), 2.f * m_monkeyMoveSpeedX * engine::frameTime());
}

void singlemonkey::visitHouse() {
    // One tile beyond the screen's half width, so that the jump from one side to the other happens
    // out of view.
    constexpr float kWings = data::kHalfScreenW + data::Tile_W;
    const float maxStep = m_monkeyMoveSpeedX * engine::frameTime();
    switch (m_state) {
        case State::wait:
            m_time -= engine::frameTime();
            if (m_time <= 0.f) m_state = State::walkIn;
            break;
        case State::walkIn:
            if (!walkTo(node(), m_targetMovePos, maxStep)) break;
            m_state = State::throwing;
            init();
            break;
        // Has no timer of its own and waits for the clip's event to call release().
        case State::throwing: break;
        case State::walkOff:
            if (!walkTo(node(), kWings, maxStep)) break;
            m_state = State::wait;
            m_time = m_deLayTime;
            // It leaves on the right and is put back on the left, so each visit enters from the
            // same side.
            node().setX(-kWings);
            break;
    }
}

// An entry of m_data is read as a bare list of ids, with no field name around it.
void read(const engine::Value& value, controlMonkey::TransformClass& out) { read(value, out.m_curCountData); }

void controlMonkey::fields(Fields& field) {
    field("m_offsetMaxDelayTime", m_offsetMaxDelayTime);
    field("m_data", m_data);
}

void controlMonkey::step() {
    if (gamePaused() || m_data.empty()) return;
    m_delayTime -= engine::frameTime();
    if (m_delayTime > 0.f) return;
    // Set to the full delay, not added to the remainder, so a late tick does not shorten the next
    // wait.
    m_delayTime = m_offsetMaxDelayTime;
    volley();
}

void controlMonkey::volley() {
    // Looked up once, at the first volley, and kept. The search below therefore skips references
    // that have become empty.
    if (!m_linkMonkey) m_linkMonkey = engine::componentsByTag<monkey>(data::tag_jianci);
    for (const int id : m_data[m_count].m_curCountData) {
        const auto thrower = std::find_if(m_linkMonkey->begin(), m_linkMonkey->end(),
                                          [id](const Ref<monkey>& each) { return each && each->m_monkeyId == id; });
        // An id that no monkey carries is passed over, and the rest of the volley goes ahead.
        if (thrower != m_linkMonkey->end()) (*thrower)->init();
    }
    playSceneSound("houzi");
    // Wraps round: with three entries the order is 0, 1, 2, 0. step() returns early on an empty
    // list, which keeps this division and the index above valid.
    m_count = (m_count + 1) % m_data.size();
}

}  // namespace tamsel
