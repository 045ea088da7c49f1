/*
 * Offers climbs on ladders and moves the segments of telescopic ones. A call to showLadderSwitch
 * raises a ladder's offer once distance, floor, strips and shaft allow it; each step withdraws it
 * again on a pause, when she is too far away or already on a ladder, and passes the flag on to the
 * tip. A telescopic ladder holds the level's m_sysAction from changeState until actionEnd, which
 * also refits its collider.
 */
#include "heroine/ladder.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/motion.h"
#include "heroine/player.h"
#include "heroine/tip.h"
#include "level/controller.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

using data::Tile_W;

constexpr float offsetW = 0.5f;  ///< How far to the side the heroine may stand.
constexpr int kUpwardProbes = 32;
constexpr int kUpSprite = 10, kDownSprite = 11;
constexpr float kTipInFrontOfHeroine = 3.2f;
constexpr int kExtendSound = 7;
constexpr float kExtendSeconds = 1.f;

bool manholesHideLadders() { return onLevel(10, 19); }
bool stripsCanFlankLadders() { return inSubScene(16, 0); }
bool laddersNeedClearShaft() { return inSubScene(10, 0); }
bool ceilingIsLow() { return inSubScene(31, 1); }

bool isUsingLadder(PlayState state) {
    return state == PlayState::climpLadder || state == PlayState::toClimpLadder ||
           state == PlayState::walkActionToLadder;
}

}  // namespace

void ladder::start() {
    node().setZ(node().z() - 0.01f);
    if (manholesHideLadders() && node().name() == "ladderhide" && !m_uncovered) {
        setEnabled(false);
        node().get<BoxCollider>()->setEnabled(false);
    }
}

void ladder::step() {
    if (game::m_instance->isGamePause() || !heroineNear() || isUsingLadder(player::m_instance->m_state))
        showTip = false;
    if (m_tip.exists()) m_tip.node()->get<tip>()->show(showTip);
}

void ladder::showLadderSwitch(TipType tiptype) {
    if (!heroineNear()) return;
    // A standing offer is rechecked for strips only, so the tip keeps the type and place that it
    // got when the offer began.
    if (showTip) {
        showTip = !flankedByStripInFront();
        return;
    }
    if (tiptype == TipType::climbLadderUp && !leadsUpToFloor()) return;
    if (flankedByStripInFront() || shaftBlocked()) return;
    showTip = true;
    placeTip(tiptype);
}

bool ladder::heroineNear() const {
    return player::m_instance && std::abs(player::m_instance->node().x() - node().x()) <= offsetW;
}

bool ladder::leadsUpToFloor() const {
    const float foot = player::m_instance->node().y() + data::roadBoxColHalfH + 0.2f;
    for (int i = 0; i < kUpwardProbes; ++i) {
        // The first hit that is not a ladder decides, and an empty probe counts as no floor. With
        // a frame time of 1/60 s the probes lie 0.2 apart, so the last is 6.2 above the first.
        const NodeRef hit = engine::probe({node().x(), foot + static_cast<float>(i) * 12.f * engine::frameTime()});
        if (!isTagged(hit, data::tag_ladder)) return isFloor(hit);
    }
    return false;
}

bool ladder::flankedByStripInFront() const {
    if (!stripsCanFlankLadders()) return false;
    const float y = node().y() + Tile_W * 0.5f;
    const NodeRef left = engine::probe({node().x() - offsetW, y});
    const NodeRef right = engine::probe({node().x() + offsetW, y});
    // Something must be hit on both sides; a layer number below the ladder's on either side then
    // counts as in front.
    return left && right && (left->layer() < node().layer() || right->layer() < node().layer());
}

bool ladder::shaftBlocked() const {
    const auto blockedAt = [this](float side) {
        return static_cast<bool>(engine::probe({node().x() + side, node().y() + 2.f}));
    };
    return laddersNeedClearShaft() && (blockedAt(0.f) || blockedAt(-0.3f) || blockedAt(0.3f));
}

void ladder::placeTip(TipType type) {
    if (!m_tip.exists()) m_tip.show(*this, type, -0.4f);
    Node& shown = *m_tip.node();
    // A reused tip needs this too, because one ladder can be offered upwards and later downwards.
    shown.get<tip>()->init(*this, type);

    const bool up = type == TipType::climbLadderUp;
    const float height = up ? Tile_W + (ceilingIsLow() ? 0.23f : 0.4f) : 0.1f - Tile_W;
    const Vec3 feet = player::m_instance->node().position();
    shown.setPosition({shown.x(), feet.y + height, feet.z - kTipInFrontOfHeroine});
    shown.at("icon").get<Sprite>()->setSpriteId(up ? kUpSprite : kDownSprite);
}

void moveLadder::fields(Fields& field) { field("m_ladderCount", m_ladderCount); }

void moveLadder::changeState(float /*moveYspeed*/, float tarDistance, WalkDir m_dir) {
    const bool extends = m_dir == WalkDir::up;
    const int first = extends ? m_id + 1 : m_id;
    // With m_ladderCount 4 and m_id 1, extending moves segments 2 and 3, and retracting moves 1, 2
    // and 3. Retracting at m_id 0 or extending at m_id 3 is refused, as `first` would be 0 or 4.
    if (tarDistance <= 0.f || (!extends && m_dir != WalkDir::down) || first < 1 || first >= m_ladderCount) return;

    for (int index = first; index < m_ladderCount; ++index) {
        Node& segment = node().at(fmt::format("ladd{}", index));
        const engine::Tween move = engine::tween(segment)
                                       .moveY(segment.y() + (extends ? tarDistance : -tarDistance), kExtendSeconds)
                                       .ease(Ease::linear);
        // One segment alone reports the end, or actionEnd would run once for each. The range check
        // above ensures that there is such a segment, so the lock is released.
        if (index == first) move.then(this, &moveLadder::actionEnd);
    }
    m_id += extends ? 1 : -1;
    m_tarDistance = tarDistance;
    m_actionState = true;
    game::m_instance->m_sysAction = true;
    audionlogic::m_instance->PlaySound(kExtendSound);
}

void moveLadder::actionEnd() {
    m_actionState = false;
    game::m_instance->m_sysAction = false;
    const auto extended = static_cast<float>(m_id);
    BoxCollider& rungs = *node().get<BoxCollider>();
    // m_id already counts the finished move. At m_id 1 the offset is two tiles and the height
    // m_tarDistance plus two tiles; at 0 they are one tile and two tiles.
    rungs.setOffset({0.f, extended * Tile_W + Tile_W});
    rungs.setSize({rungs.size().x, extended * m_tarDistance + 2.f * Tile_W});
}

}  // namespace tamsel
