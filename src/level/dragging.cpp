/*
 * Turns the finger's drag messages into sideways movement of map strips. OnDrag sorts each
 * message: a cutscene or the drag lesson takes it as an answer to a pointing hand; otherwise
 * pickStrip chooses a strip, and continueDrag moves it through cameraMove. What pickStrip records
 * (the strip's number and layer, the heroine's layer, the starting position) steers the rest of
 * the drag, so it has to run before any movement. A message that finds no strip to pick, or meets
 * a nail or her own strip, ends in refuseDrag.
 */
#include <algorithm>
#include <utility>

#include "cutscenes/cutscene.h"
#include "cutscenes/ids.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "level/tagged.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kDragSound = 10;
constexpr float kSideReach = 0.48f;  // From her or a nail to where an approaching tile is felt.

/// Pixels that a strip may move for one drag message.
float dragLimit() { return onLevel(10, 15, 26) ? 30.f : 60.f; }

/// The side from which a strip's content approaches.
float approachSide(float dx) { return dx < 0.f ? 1.f : -1.f; }

// Road tiles share the strip's layer but are no obstacle, and neither is an empty hit.
bool isBlockOf(const NodeRef& hit, const Node& strip) {
    return hit && !hit->hasTag(data::tag_road) && hit->layer() == strip.layer();
}

/// A lesson's drag takes its strip to a fixed place, whatever the finger does next.
struct GuidedDrag {
    int strip;
    // `direction` counts only by its sign: with -1, a motion of -5 passes because the product is
    // 5, while motions of 5 and 0 are turned away.
    float direction, toX, seconds;
    std::string_view handTag;
};
constexpr GuidedDrag kFirstHint{3, -1.f, -3.84f, 1.f, "door6"};
constexpr GuidedDrag kSecondHint{4, 1.f, 2.56f, 1.f, "door5"};
constexpr GuidedDrag kLesson{3, -1.f, -1.92f, 0.6f, "door6"};

/// Returns whether the finger did what the hand showed.
bool follow(const GuidedDrag& guide, Vec2 finger, float dx, game::Callback done) {
    const NodeRef hit = engine::probe(finger);
    if (!hit || data::getLayerStringId(hit->layer()) != guide.strip || dx * guide.direction <= 0.f) return false;
    deactivateTagged(guide.handTag);
    engine::tween(*findStrip(guide.strip))
        .moveX(guide.toX, guide.seconds)
        .then(game::m_instance.get(), std::move(done));
    return true;
}

void dragInCutscene(Vec2 finger, float dx) {
    const Ref<cinemaScene> cutscene = cinemaScene::m_instance;
    if (!cutscene || !onLevel(0) || Utils::m_instance->m_curWorldId != 0) return;
    const bool first = cutscene->m_waitMoveHandAction;
    // A reference, so that the assignment below clears the cutscene's own flag. It falls as soon
    // as the drag is right, before the strip arrives, so further messages cannot start the
    // movement again. When neither hint is awaited, this is the second flag, already false, and
    // the drag does nothing.
    bool& waiting = first ? cutscene->m_waitMoveHandAction : cutscene->m_waitMoveHandAction_2;
    if (waiting)
        waiting = !follow(first ? kFirstHint : kSecondHint, finger, dx, [cutscene] { cutscene->cinemaLogic(); });
}

// The layer range is tested on what parentLayer gives, names and tags on the tile itself.
// LayerId_map1 is outside the range, so nothing there offers a hold.
bool givesHold(const Node& hit) {
    const int layer = parentLayer(hit);
    if (layer < data::LayerId_map2 || layer > data::LayerId_map10 || hit.name() == "road" || hit.name() == "note")
        return false;
    return !hit.hasTag(data::tag_ladder) && !hit.hasTag(data::tag_jianci) && !hit.hasTag(data::tag_changeLight) &&
           !hasNumberedTag(hit, "switch", 1, 5) && !hasNumberedTag(hit, "slidingdoor", 1, 7);
}

NodeRef frontStripAt(Vec2 finger) {
    constexpr int kNone = 100;
    // Strips with lower numbers win. With no usable hit the lookup is for number 100, and
    // pickStrip takes an empty result as nothing to pick.
    int number = kNone;
    for (const Node* hit : engine::probeAll(finger))
        if (givesHold(*hit)) number = std::min(number, data::getLayerStringId(hit->layer()));
    return findStrip(number);
}

bool movesWithHeroine(const Node& strip, const mapData& map) {
    // Sub-scene 3 of level 23 shares the list of sub-scene 0; elsewhere a sub-scene above 2 has no
    // list.
    const int list = inSubScene(23, 3) ? 0 : currentSubScene();
    if (map.m_curGameMode != GameMode::moveLinkMap || list > 2) return false;
    const auto& linked = list == 0   ? map.mode_linkMapS
                         : list == 1 ? map.mode_linkMapS_world2
                                     : map.mode_linkMapS_world3;
    return std::ranges::any_of(linked, [&](const NodeRef& other) { return other && other->name() == strip.name(); });
}

// Her own strip is not refused for being hers; continueDrag does that, together with the teaching
// tip. A strip with a follower on her layer is refused, because cameraMove would carry that
// follower along beneath her.
bool canBePicked(Node& strip) {
    for (const NodeRef& follower : followersOf(strip))
        if (follower->layer() == player::m_instance->m_standMapLayerId) return false;
    const Ref<mapData> map = mapData::m_instance;
    return !map ||
           (!movesWithHeroine(strip, *map) && std::ranges::count(map->m_nailLockLayerMapList, NodeRef(strip)) == 0);
}

bool swallowsDrags(const NodeRef& hit) {
    return hit && (hit->hasTag(data::tag_tip) || hit->hasTag("commonJhswitch") || hit->hasTag(data::tag_changeLight));
}

/// A block of the strip is so near her that a snap onwards would push it into her.
bool crowdsHeroine(const Node& strip, float dx) {
    constexpr float kSpacing = 0.16f;
    // Without a snap width this is -1, the probe count turns negative and the answer is false. A
    // width of 1.92 gives 0.96 / 0.16 = 6 probes, from her own x to 0.8 away on the approaching
    // side.
    const float width = mapData::m_instance ? mapData::m_instance->snapWidth() : mapData::kNoSnap;
    const Vec2 feet = player::m_instance->node().position();
    const auto probes = static_cast<int>(width * 0.5f / kSpacing);
    for (int index = 0; index < probes; ++index)
        if (isBlockOf(engine::probe({feet.x + approachSide(dx) * kSpacing * static_cast<float>(index), feet.y}), strip))
            return true;
    return false;
}

}  // namespace

void game::OnDrag(const engine::Drag& drag) {
    if (m_gamePause || m_toPlaySmallGame) return;
    if (const NodeRef cover = engine::hitInterface(drag.position); cover && cover->layer() == data::LayerId_log) return;
    const Vec2 finger = m_mainCamera->screenToWorld(drag.position);
    if (Utils::m_instance->m_cinemaState) return dragInCutscene(finger, drag.motion.x);
    // Input is locked here, and the lesson's drag is the one that still gets through.
    if (m_sysAction) {
        if (dragLessonPending()) follow(kLesson, finger, drag.motion.x, [this] { dragEndOnComplete(); });
        return;
    }
    // This also checks that the player exists, which everything below relies on.
    if (!acceptsDrags(drag.motion.x)) return;

    // A set dragDelay is used up by one message, which skips these tests and cannot pick a strip
    // but may still move one already held. The tests run during a drag too, so the strip stands
    // still, without a refusal, while she is off the ground.
    if (!std::exchange(dragDelay, false)) {
        const player& heroine = *player::m_instance;
        if (!heroine.m_isGrounded || heroine.m_state == PlayState::climpLadder || swallowsDrags(engine::probe(finger)))
            return;
        if (!m_dragMap) pickStrip(finger);
        if (!m_dragMap) refuseDrag(finger);
    }
    if (m_dragMap && !continueDrag(drag.motion)) refuseDrag(finger);
}

void game::refuseDrag(Vec2 finger) {
    // One drag sends many messages; while the flag is up, further refusals show and play nothing.
    if (std::exchange(m_dragRefused, true)) return;
    addeff("refusal", finger);
    audionlogic::m_instance->PlaySceneSound("refusal");
}

bool game::dragLessonPending() const {
    return !m_teach_useDragMap && onLevel(0) && (currentSubScene() == 1 || Utils::m_instance->m_curWorldId == 1);
}

bool game::acceptsDrags(float dx) {
    const Utils& state = *Utils::m_instance;
    if (inSubScene(0, 1) && !state.m_cinemaMoveMap_level1_2) return false;
    if (m_gamestate != GameState::game_play || fixCruMpaPosAction) return false;
    if (!player::m_instance || player::m_instance->m_state == PlayState::walkAction) return false;
    // A finger that rests silences the strip, even where the lesson below then rejects the drag.
    if (dx == 0.f) audionlogic::m_instance->StopSound_tamselMove();
    return !onLevel(0) || state.m_curWorldId != 1 || m_teach_canDragMap;
}

void game::pickStrip(Vec2 finger) {
    player& heroine = *player::m_instance;
    if (heroine.m_state != PlayState::idle && heroine.m_state != PlayState::walk &&
        heroine.m_state != PlayState::roadside)
        return;
    const NodeRef strip = frontStripAt(finger);
    if (!strip || !canBePicked(*strip)) return;

    m_dragMap = true;
    m_moveMapid = m_curDragMapLayeriD = data::getLayerStringId(strip->layer());
    m_curDragMapiD = strip->layer();
    // Taken once, so that continueDrag compares the strip with the layer she was on at the start
    // of the drag.
    m_cruPlayerLayerMapid = heroine.m_hitLayerId;
    m_lastMapPos = strip->position();
    // partnerStrip reads m_moveMapid, so this has to follow its assignment.
    if (const NodeRef partner = partnerStrip()) m_lastDoubleMapPos = partner->position();
    heroine.hideTip();
}

NodeRef game::partnerStrip() const {
    if (!inSubScene(22, 0) && !inSubScene(22, 1)) return {};
    // Strips 2, 3 and 4 form a ring: 2 brings 3, 3 brings 4, and 4 brings 2.
    return findStrip(m_moveMapid == 4 ? 2 : m_moveMapid + 1);
}

bool game::continueDrag(Vec2 motion) {
    player& heroine = *player::m_instance;
    Node& strip = *findStrip(m_moveMapid);
    // Tested in each message and not only at the pick, since the layer she stands on may change
    // during a drag.
    if (strip.layer() == heroine.m_standMapLayerId) {
        if (heroine.m_state != PlayState::unknow) heroine.setState(PlayState::unknow);
        if (onLevel(0) && !std::exchange(teachTip, true)) {
            Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_105);
            ++Utils::m_instance->m_saveTeachTip;
        }
        return false;
    }
    // The nail is sought on the side from which content approaches: to the right for a strip going
    // left.
    if (mapData::m_instance && nailHolds(strip, Utils::m_instance->m_curWorldId, approachSide(motion.x) * kSideReach)) {
        fixPos = true;
        return false;
    }
    if (m_showMirrPlayer) {
        // With the mirror figures out, the strip moves without the collision tests below.
        cameraMove(motion, strip);
    } else if (strip.layer() >= m_cruPlayerLayerMapid) {
        cameraMove(motion, strip);
        if (const NodeRef partner = partnerStrip()) cameraMove({-motion.x, motion.y}, *partner);
    } else if (wouldHitHeroine(strip, motion.x)) {
        // The strip stays where it is, yet the method returns true: being stopped by her is no
        // refusal and plays no effect.
        heroine.setState(PlayState::roadside);
        fixPos = true;
    } else {
        cameraMove(motion, strip);
        // Once set, fixPos stays set for later messages, and the probing is then skipped.
        fixPos = fixPos || crowdsHeroine(strip, motion.x);
    }
    return true;
}

bool game::wouldHitHeroine(const Node& strip, float dx) const {
    const player& heroine = *player::m_instance;
    const float x = heroine.node().x() + approachSide(dx) * kSideReach;
    const NodeRef atFeet = engine::probe({x, heroine.node().y() + 0.1f});
    // A second look higher up, for cases where the lower probe meets only a floor tile. It counts
    // only if the lower probe hit something.
    const NodeRef atKnees = engine::probe({x, heroine.node().y() + 0.4f});
    if (!atFeet) return false;
    if (isBlockOf(atFeet, strip)) return true;

    const bool floorsHideBlocks = onLevel(8, 15, 29) || inSubScene(10, 0);
    if (floorsHideBlocks && atFeet->layer() == strip.layer() && isBlockOf(atKnees, strip)) return true;

    const bool grownIntoHer = mapData::inMode(GameMode::scaleModev2) && atKnees && atKnees->layer() == strip.layer() &&
                              strip.layer() < heroine.m_standMapLayerId;
    // Only movement further from the starting place is blocked. A strip moved from 0 to 0.5 may
    // not go on to the right, but it may come back, so she cannot trap it.
    if (grownIntoHer && (strip.x() - m_lastMapPos.x) * dx > 0.f) return true;

    return onLevel(30) &&
           std::ranges::any_of(followersOf(strip), [&](const NodeRef& other) { return isBlockOf(atFeet, *other); });
}

void game::cameraMove(Vec2 deltamove, Node& movemap) {
    if (deltamove.x == 0.f)
        audionlogic::m_instance->StopSound_tamselMove();
    else if (!onLevel(16))
        audionlogic::m_instance->PlaySound_tamselMove(kDragSound);
    // The strip is held in this mode, though the sound above has already been dealt with.
    if (m_waterToTopPoin && mapData::inMode(GameMode::moveUpWater)) return;

    // A motion of 80 pixels counts as 60, or as 30 on the levels with the lower limit.
    const float dx = std::clamp(deltamove.x, -dragLimit(), dragLimit());
    movemap.setX(movemap.x() + dx / engine::kPixelsPerUnit);
    if (dx != 0.f) m_dragState = dx < 0.f ? dragDir::left : dragDir::right;
    // Followers take the leader's x instead of adding the same step, so they cannot drift apart
    // from it.
    for (const NodeRef& follower : followersOf(movemap)) follower->setX(movemap.x());
}

}  // namespace tamsel
