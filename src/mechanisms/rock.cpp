/*
 * Each tick a stone first settles on whatever is under it, then the copy that leads its pair does
 * one thing: falls, kills the heroine or rolls. Rolling moves it, stuns the enemies that it
 * touches and, on level 23, may knock out the house character or pass a teleporter. The twin is
 * placed last. A stone can be removed in two ways, and both report to the throwers found by its
 * tag: leaving the world takes the twin along, while clear() destroys one copy and resets the
 * throwers' timer.
 */
#include "mechanisms/rock.h"

#include <algorithm>

#include "characters/monkeys.h"
#include "characters/npc.h"
#include "characters/patroller.h"
#include "characters/roads.h"
#include "characters/tile_guard.h"
#include "cutscenes/ids.h"
#include "engine/collider.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "level/twins.h"
#include "mechanisms/groups.h"
#include "mechanisms/lifts.h"
#include "mechanisms/thrower.h"
#include "puzzles/note_ball.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kDropPerTick = data::roadBoxColHalfH;
constexpr float kAirSpeedShare = 0.5f;
constexpr Vec2 kKillBox{0.64f, 0.1f}, kClimberKillBox{0.64f, 0.69f};  ///< Half sizes.
constexpr float kRethrowSeconds = 0.1f;

// The fight of level 23.
constexpr Vec2 kHouseBox{0.64f, 0.8f};
constexpr float kBelowHouse = 0.1f;
constexpr float kArenaFloorY = -4.2f;
constexpr float kShrinkSeconds = 0.3f, kTeleportRest = 0.5f;
constexpr int kHouseStrip = 7;

bool stonesTeleport() { return onLevel(23); }
bool inHouseFight() { return inSubScene(23, 3); }

bool within(const Node& stone, const Node& other, Vec2 box) {
    return Ctools::OnColliderHit(stone.position(), other.position(), box.x, box.y);
}

bool touches(const Node& stone, const Node& other) {
    return within(stone, other, {Roller::kRadius, Ctools::kSameFloorH});
}

template <class Victim>
void stunEitherCopy(const Node& stone, Victim& victim) {
    if (touches(stone, victim.node()))
        victim.setState(EnemyState::yun);
    else if (victim.m_linkEnemy && touches(stone, victim.m_linkEnemy->node()))
        victim.m_linkEnemy->setState(EnemyState::yun);
}

void stopHouseAttack() {
    for (const auto& monkey : componentsOf<singlemonkey>({engine::findByTag(data::tag_jianci)}))
        monkey->setEnabled(false);
    for (const auto& patroller : componentsOf<enemy>(mapData::m_instance->m_enemyList)) {
        for (const Ref<enemy>& copy : {patroller, patroller->m_linkEnemy}) {
            if (!copy) continue;
            copy->tween().scaleX(0.f, kShrinkSeconds);
            copy->setEnabled(false);
        }
    }
    for (const auto& mover : componentsOf<bossMapMove>({findStrip(kHouseStrip)})) mover->setEnabled(false);
}

std::vector<Ref<rockManager>> throwersTagged(std::string_view tag) {
    if (tag == rock::kNoThrower) return {};
    return engine::componentsByTag<rockManager>(tag);
}

}  // namespace

void rock::getWorldDeliverier() {
    if (stonesTeleport()) m_curWorldDeliverier = engine::findAllByTag(data::tag_note);
}

void rock::clear() {
    // Only the copy on screen reports, so clearing both copies of a pair lowers the count once,
    // not twice.
    if (Ctools::inWorld(node().position())) {
        for (const auto& thrower : throwersTagged(m_linkManangeTag)) {
            thrower->m_curTime = kRethrowSeconds;
            thrower->changeCountData(-1);
        }
    }
    resetData();
}

void rock::leave() {
    for (const auto& thrower : throwersTagged(m_linkManangeTag)) thrower->changeCountData(-1);
    if (m_linkRock) m_linkRock->resetData();
    resetData();
}

void rock::step() {
    if (!player::m_instance || game::m_instance->m_sysAction) return;
    // This comes before the pause test, so a stone still settles on its road while the map is
    // dragged. It also ends a fall, so a stone can catch the heroine in the tick in which it
    // lands.
    m_isGrounded = judgeYByTile();
    if (game::m_instance->isGamePause()) {
        if (game::m_instance->m_dragMap) followDrag();
        return;
    }

    spin();
    if (leadsPair()) {
        // In the house fight the end of the strip counts only below y -4.2; higher up, a stone at
        // the edge is kept.
        const bool rolledAway =
            m_state == State::rolling && atFrontStripEnd() && (!inHouseFight() || node().y() < kArenaFloorY);
        if (rolledAway || fellOutOfWorld()) return leave();
        if (m_state == State::falling)
            jump(moveSpeed);
        else if (catchesHeroine())
            return player::m_instance->setState(PlayState::died);
        else
            roll();
    }
    updataLinkData();
}

bool rock::judgeYByTile() {
    const NodeRef hit = engine::probe(node().position());
    // A tip also holds the stone up, but neither moves it nor ends a fall.
    if (!hit || !hit->hasTag(data::tag_road)) return hit && hit->hasTag(data::tag_tip);
    standOn(node(), hit);
    m_state = State::rolling;
    return true;
}

void rock::followDrag() {
    if (Ctools::inWorld(node().position())) {
        if (!m_isGrounded) node().setY(node().y() - kDropPerTick);
        updataLinkData();
    }
    if (touches(node(), player::m_instance->node())) player::m_instance->setState(PlayState::died);
}

// The drop is the same in each tick, while the drift follows the frame time: at speed 2 and 0.02 s
// it is 2 * 0.5 * 0.02 = 0.02 units.
void rock::jump(float speed) const {
    node().setXY({node().x() + stride(speed * kAirSpeedShare), node().y() - kDropPerTick});
}

bool rock::catchesHeroine() const {
    // In the middle of a climb her body is not at the height of her feet.
    const player& heroine = *player::m_instance;
    // Inside the low box the answer is final: a heroine who can fight dies, one who cannot is
    // spared. The taller box is tried only outside it, so at the same x a climber whose feet are
    // 0.05 away is spared and one at 0.4 is caught.
    if (within(node(), heroine.node(), kKillBox)) return heroine.isCanFight();
    return !heroine.isCanFight() && within(node(), heroine.node(), kClimberKillBox);
}

void rock::roll() {
    walkControl(moveSpeed);
    stunEnemies();
    if (inHouseFight()) hitHouse();
    if (stonesTeleport()) teleport();
}

// Probes one stride ahead before moving. Empty space starts a fall unless the crack is bridged; a
// road or tip lets the stone pass. Anything else turns it back, without a step in this tick,
// unless its layer is higher than what is under the stone; then the stone moves on and falls.
void rock::walkControl(float speed) {
    if (!m_isGrounded && !bridgesCrack(node().x())) {
        node().setY(node().y() - kDropPerTick);
        speed *= kAirSpeedShare;
    }
    const Vec2 next{node().x() + stride(speed), node().y()};
    const NodeRef ahead = engine::probe(next);
    if (!ahead) {
        if (!bridgesCrack(next.x)) m_state = State::falling;
    } else if (!ahead->hasTag(data::tag_road) && !ahead->hasTag(data::tag_tip)) {
        const NodeRef below = engine::probe(node().position());
        if (ahead->layer() <= (below ? below->layer() : node().layer())) {
            m_dir = opposite(m_dir);
            return;
        }
        m_state = State::falling;
    }
    node().setX(next.x);
}

bool rock::bridgesCrack(float x) const {
    // A crack narrower than the stone, where a sliding shelf stops just short of a fixed one, is no hole for it.
    const auto roadAt = [&](float side) {
        const NodeRef hit = engine::probe({x + side * kRadius, node().y()});
        return hit && hit->hasTag(data::tag_road);
    };
    return roadAt(-1.f) && roadAt(1.f);
}

void rock::stunEnemies() const {
    if (!mapData::m_instance) return;
    for (const NodeRef& listed : mapData::m_instance->m_enemyList) {
        if (!listed || listed->doomed()) continue;
        if (const auto patroller = listed->get<enemy>())
            stunEitherCopy(node(), *patroller);
        else if (const auto guard = listed->get<guardEnemy>())
            stunEitherCopy(node(), *guard);
    }
}

void rock::hitHouse() const {
    if (!m_linkHouse || game::m_instance->m_playlastCinema) return;
    // The box reaches 0.8 both ways, but the second test cuts it below: a stone 0.5 above the
    // character hits, one 0.5 below does not.
    if (!within(node(), *m_linkHouse, kHouseBox) || node().y() < m_linkHouse->y() - kBelowHouse) return;

    audionlogic::m_instance->PlaySceneSound("xuanyun");
    if (const auto house = m_linkHouse->get<npclogic>()) house->playAnimation("yun");
    player::m_instance->setState(PlayState::idle);
    Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_68);
    node().setActive(false);
    game::m_instance->m_playlastCinema = true;
    stopHouseAttack();
}

void rock::teleport() {
    showDelayTime = std::max(0.f, showDelayTime - engine::frameTime());
    if (showDelayTime > 0.f) return;

    auto ends = componentsOf<noteDelivery>(m_curWorldDeliverier);
    std::erase_if(ends, [](const auto& end) { return !Ctools::inWorld(end->node().position()); });
    // The reach is two strides, so a stone cannot roll past an end between ticks: at speed 2 and
    // 0.02 s it covers 0.04 and is caught within 0.08.
    const Vec2 reach(2.f * moveSpeed * engine::frameTime());
    const auto entered =
        std::find_if(ends.begin(), ends.end(), [&](const auto& end) { return within(node(), end->node(), reach); });
    if (entered == ends.end()) return;

    for (const auto& exit : ends) {
        if (exit->m_id != (*entered)->m_id || exit->m_inDelivery == (*entered)->m_inDelivery) continue;
        node().setXY(exit->node().position());
        // The stone now stands on an end itself; without this rest the next tick could send it
        // straight back.
        showDelayTime = kTeleportRest;
        return;
    }
}

void rock::updataLinkData() const {
    if (m_linkRock) placeTwin(*m_linkRock);
}

void throwStone(Vec2 at, const std::function<void(rock&)>& setUp) {
    Node& stone = spawnRoller("rock", at);
    stone.get<rock>()->getWorldDeliverier();
    setUp(*stone.get<rock>());
    // The copy is made after `setUp`, so it is taken from a stone that is already filled in. A
    // stone that carries an enemy component is paired through that one instead.
    const Node& twin = spawnTwin(stone);
    if (stone.get<enemy>())
        pairTwins<enemy>(stone, twin);
    else
        pairTwins<rock>(stone, twin);
}

}  // namespace tamsel
