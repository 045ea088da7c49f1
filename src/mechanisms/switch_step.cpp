/*
 * Works out each frame what a switch offers and what it moves. Pressure plates branch off at once:
 * the heroine or a duck holds them down, and they show no tip. Other switches pass a distance test
 * and then a test by type, most of which end in isFree(), the check for her state and for whatever
 * covers the switch. Water switches and plates both push linked platforms through
 * pushGroupTargets(), by speed times frame time.
 */
#include <algorithm>
#include <cmath>

#include "engine/collider.h"
#include "engine/runtime.h"
#include "heroine/ladder.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/groups.h"
#include "mechanisms/platforms.h"
#include "mechanisms/switch.h"
#include "mechanisms/uses.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kWindowSlack = 0.24f;  ///< How well a window must line up to show a reward.
constexpr float kKeyDoorHalfWidth = 0.5f;
constexpr float kKeyBoxLeastX = -2.56f;   ///< Further left, the box cannot be opened.
constexpr float kPullCordTipRise = 0.7f;  ///< Times the height of its box.

bool inputIsFree() { return !game::m_instance->m_sysAction; }

bool rewardsShowThroughWindows() { return currentLevel() >= data::m_MaxLevel_v1 || inSubScene(9, 0); }

// Null nodes and nodes without a Mover count as still, so an empty list gives false.
template <class Mover>
bool anyMoves(const std::vector<NodeRef>& nodes) {
    return std::any_of(nodes.begin(), nodes.end(), [](const NodeRef& node) {
        const Ref<Mover> mover = node ? node->get<Mover>() : Ref<Mover>{};
        return mover && mover->m_actionState;
    });
}

}  // namespace

void switchlogic::step() {
    if (m_tip.paused(TipPause::hideOrDropInScaleMode)) return;
    if (m_type == switchType::needStandSwitch) return pressPlate();

    // The distance test comes first, so the collider probes behind offersTip() run only while she
    // is near.
    const bool offered = heroineIsNear() && offersTip();
    if (offered) showPagesLeft();
    if (isPullCord())
        m_tip.showIf(offered, *this, TipType::switch_, kPullCordTipRise * m_tip.m_boxCollider2d.y);
    else
        m_tip.showIf(offered, *this, TipType::switch_);

    // The water moves on whether or not she is near or a tip is on offer.
    if (m_type == switchType::water) moveWater();
    if (m_type == switchType::elevatorUp || m_type == switchType::elevatorDown) showIdleLiftButton();
    if (m_type == switchType::needKeyOpenDoor_withDuck && !m_needPropEnable) showWhoIsAtDuckDoor();
}

bool switchlogic::isNear(Vec3 point) const {
    return Ctools::OnColliderHit(node().position(), point, m_tip.m_boxCollider2d.x * 0.5f);
}

bool switchlogic::heroineIsNear() const {
    return isNear(isPullCord() ? player::m_instance->getHeadPointPos() : tipUserPosition(true));
}

bool switchlogic::duckIsNear() const {
    // Entries may be null, and ducks outside the visible world do not count.
    const auto& ducks = game::m_instance->m_hitWaterDuck;
    return std::any_of(ducks.begin(), ducks.end(), [&](const NodeRef& duck) {
        return duck && Ctools::inWorld(duck->position()) && isNear(duck->position());
    });
}

/// With the heroine near.
bool switchlogic::offersTip() const {
    // Cases that call isFree() without this lambda ignore the input lock. The lifts, ladders and
    // sideways movers do so, and wait for their linked objects to stand still instead.
    const auto usual = [this] { return inputIsFree() && isFree(); };
    const float x = node().x();
    switch (m_type) {
        case switchType::water: return true;
        case switchType::updown: return leverOffersTip();
        case switchType::elevatorUp:
        case switchType::elevatorDown:
        case switchType::upupupdowndowndown:
        case switchType::updown_elevatorUp: return isFree() && !anyMoves<movePhy>(m_dict_linkJgObj);
        case switchType::ladderMoveUp:
        case switchType::ladderMoveDown: return isFree() && !anyMoves<moveLadder>(m_dict_linkJgObj);
        case switchType::left_rightMove:
        case switchType::mapRightMove: return isFree() && !anyMoves<movePhyX>(m_dict_linkJgObj);
        case switchType::changeMapMoveDir: {
            const bool atScreenEdge = std::abs(x) >= data::kHalfScreenW - data::Tile_W;
            return usual() && !(inSubScene(19, 0) && atScreenEdge);
        }
        case switchType::zhu_key: return usual() && x >= kKeyBoxLeastX;
        case switchType::needKeyOpenDoor: return usual() && !keyDoorIsHalfHidden();
        // Without m_needPropEnable a duck must be near as well as the heroine, whose distance
        // step() has already tested.
        case switchType::needKeyOpenDoor_withDuck: return usual() && (m_needPropEnable || duckIsNear());
        // Both page tests are strict, so at exactly the switch's x neither page can be turned.
        case switchType::flipBookL: return usual() && player::m_instance->node().x() > x;
        case switchType::flipBookR: return usual() && player::m_instance->node().x() < x;
        default: return usual();
    }
}

// The order of the tests matters. A pull cord is offered whatever else holds, and the two
// sub-scenes override the rule by level. Elsewhere, levels below m_MaxLevel_v1 skip isFree(), so a
// cover does not withdraw the tip there.
bool switchlogic::leverOffersTip() const {
    if (isPullCord()) return true;
    if (inSubScene(0, 1)) return inputIsFree();
    const bool standsOnBookPage = inSubScene(31, 1);
    if (standsOnBookPage) return game::m_instance->m_doorCoutn == m_targetWorldValue;
    return currentLevel() < data::m_MaxLevel_v1 || isFree();
}

/// She has nothing else on offer, and nothing in front hides the switch.
bool switchlogic::isFree() const {
    const player& heroine = *player::m_instance;
    const bool available = !heroine.m_showWalkAction && heroine.m_state != PlayState::win;
    // One probe decides the cover. With no hit, only her own state counts.
    const NodeRef cover = engine::probe(coverPoint(node()));
    if (!cover) return available;

    const bool isReward = m_type == switchType::reward;
    const bool hiddenByOwnStrip = m_type == switchType::flower || (isReward && onLevel(29));
    // For these types a cover with a smaller z hides the switch even when it lies on the same
    // layer, which the layer test below would let pass.
    if (hiddenByOwnStrip && cover->z() < node().z()) return false;
    // A lower layer lies in front. For a switch on layer 3, a hit on layer 2 covers it, while one
    // on 3 or 4 does not.
    if (cover->layer() >= node().layer()) return available;
    // The one way past a cover on a lower layer: a reward with a linked window that lines up with
    // it. The null test on otherLinkEff_2 must stay ahead of showsThrough(), which dereferences
    // it.
    return isReward && otherLinkEff_2 && rewardsShowThroughWindows() &&
           showsThrough(node(), otherLinkEff_2, kWindowSlack);
}

// Both sides must hit something, and one of the hits must lie in front. A door on layer 3 with
// hits on layers 2 and 4 is hidden, since the lower is 2. If either probe finds nothing, the door
// counts as visible.
bool switchlogic::keyDoorIsHalfHidden() const {
    if (!inSubScene(16, 0)) return false;
    const NodeRef left = engine::probe(coverPoint(node(), -kKeyDoorHalfWidth));
    const NodeRef right = engine::probe(coverPoint(node(), kKeyDoorHalfWidth));
    return left && right && std::min(left->layer(), right->layer()) < node().layer();
}

void switchlogic::showWhoIsAtDuckDoor() {
    node().at("data/ball1").setActive(heroineIsNear());
    node().at("data/ball2").setActive(duckIsNear());
}

/// A page-turning tip is greyed once the book has no page left on its side.
void switchlogic::showPagesLeft() {
    constexpr int kFirstPage = 0, kLastPage = 2;
    constexpr int kTurnLeft = 25, kTurnRight = 26, kLeftSpent = 27, kRightSpent = 28;
    const bool left = m_type == switchType::flipBookL;
    if ((!left && m_type != switchType::flipBookR) || !m_tip.exists()) return;
    // m_doorCoutn serves as the page number. On page 2 the left tip gets sprite 27 and the right
    // one 26; on page 1 they get 25 and 26; on page 0 they get 25 and 28.
    const int page = game::m_instance->m_doorCoutn;
    const int sprite =
        left ? (page == kLastPage ? kLeftSpent : kTurnLeft) : (page == kFirstPage ? kRightSpent : kTurnRight);
    showSprite(m_tip.node()->at("icon"), sprite);
}

// This only ever puts the light out, once no linked platform is moving.
void switchlogic::showIdleLiftButton() {
    if (!anyMoves<movePhy>(m_dict_linkJgObj)) lightLiftButton(false);
}

// The distance limit is that of the switch making the call, not of the member that owns the
// platform. A platform linked to two members is pushed once for each.
void switchlogic::pushGroupTargets(float distance) {
    for (const auto& member : m_linkSwitch) {
        if (!member) continue;
        for (const auto& platform : componentsOf<movePhy>(member->m_dict_linkJgObj))
            platform->changePos(distance, m_moveDistance);
    }
}

void switchlogic::moveWater() {
    if (!m_enableState || m_linkSwitch.empty() || std::abs(node().x()) >= data::kHalfScreenW) return;
    // An open switch raises the water and a closed one lowers it. At speed 2, a frame of 0.02
    // seconds gives a step of 0.04 either way.
    const float rise = (m_openWaterSwitch ? m_moveSpeed : -m_moveSpeed) * engine::frameTime();
    pushGroupTargets(rise);
    // The water gets the same step and limit as the platforms.
    for (const auto& water : componentsOf<movePhy>({otherLinkEff})) water->changePos(rise, m_moveDistance);
}

void switchlogic::pressPlate() {
    if (!Ctools::inWorld(node().position())) return;
    // The group is looked up on the first step in the visible world and then kept.
    if (m_linkSwitch.empty()) m_linkSwitch = group();
    targets();
    // The input lock stops the heroine from pressing the plate, but not a duck.
    const bool pressed = (heroineIsNear() && inputIsFree()) || duckIsNear();
    for (const auto& member : m_linkSwitch)
        if (member) member->changeSprite(pressed);
    // A pressed plate pushes the targets down by a negative step, and a released one pushes them
    // back up.
    pushGroupTargets((pressed ? -m_moveSpeed : m_moveSpeed) * engine::frameTime());
}

}  // namespace tamsel
