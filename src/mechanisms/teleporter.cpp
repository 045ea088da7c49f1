/*
 * Shows the tips of teleporter ends and sends the heroine, or her mirror figures, from one end to
 * another. A plain end looks for its exit among ends with its tag and the opposite m_into. A
 * barred end goes through m_linObj, and both sides must be open. In each case usableExit() picks
 * an end on screen, and the trip starts by storing both positions in the traveller and setting the
 * delivery state. Paying the prop opens a whole group, after which the use repeats itself.
 */
#include "mechanisms/teleporter.h"

#include <algorithm>
#include <optional>

#include "cutscenes/ids.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "heroine/mirror_heroine.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/strips.h"
#include "mechanisms/groups.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

// Heights above an end at which something in front hides it.
constexpr float kTipCoverHeight = data::roadBoxColHalfH + 0.04f;
constexpr float kExitCoverHeight = data::roadBoxColH;
constexpr float kMirrorExitCoverHeight = data::roadBoxColHalfH + 0.02f;

constexpr float kMirrorTipSeconds = 0.8f;
constexpr float kBarsDrop = 1.6f, kBarsSeconds = 0.5f;

bool leadsOutOfMirror() { return onLevel(28); }

void playTeleportSound() { audionlogic::m_instance->PlaySceneSound("chuansong"); }

// Only a hit with a smaller z whose parent is on a strip layer covers an exit. Tips are left out,
// or a tip drawn in front of an exit would block it.
bool exitIsCovered(const Node& exit, float height) {
    const engine::Hits hits = engine::probeAll({exit.x(), exit.y() + height});
    return std::any_of(hits.begin(), hits.end(), [&](const Node* hit) {
        return data::isStripLayer(parentLayer(*hit)) && !hit->hasTag(data::tag_tip) && hit->z() < exit.z();
    });
}

/// The last of `exits` on screen. Empty when there is none, or when one on screen is covered at `coverHeight`.
NodeRef usableExit(const std::vector<NodeRef>& exits, std::optional<float> coverHeight) {
    // Ends off screen are skipped before the cover test, so a cover there does no harm. A covered
    // end on screen stops the search even if a clear one was already chosen: clear A followed by
    // covered B gives an empty result.
    NodeRef chosen;
    for (const NodeRef& exit : exits) {
        if (!Ctools::inWorld(exit->position())) continue;
        if (coverHeight && exitIsCovered(*exit, *coverHeight)) return {};
        chosen = exit;
    }
    return chosen;
}

void teleportHeroine(const Node& entrance, const Node& exit) {
    player& heroine = *player::m_instance;
    // Both positions are stored before the state changes, so they are in place when the delivery
    // begins.
    heroine.targetCommonPos = exit.position();
    heroine.targetMovePos = entrance.position();
    heroine.setState(PlayState::walkActionDelivery);
    playTeleportSound();
}

}  // namespace

void TeleporterEnd::fields(Fields& field) {
    field("m_loadingShow", m_loadingShow);
    m_tip.fields(field);
}

void TeleporterEnd::start() {
    if (!m_showDecided) show(m_loadingShow);
}

// Switches the component and its picture together, so a hidden end does not step either.
void TeleporterEnd::show(bool show) {
    m_showDecided = true;
    setEnabled(show);
    node().at("data").setActive(show);
}

bool TeleporterEnd::travellerIsAtIt() const {
    const player& heroine = *player::m_instance;
    // While mirror figures are shown on level 28, the heroine's own delivery state does not hold
    // back the tip.
    const bool mirrorStandsIn = leadsOutOfMirror() && game::m_instance->m_showMirrPlayer;
    const bool onHerWay = !mirrorStandsIn && heroine.m_state == PlayState::walkActionDelivery;
    return !onHerWay && !heroine.m_showWalkAction && m_tip.inReach(node(), Ctools::kSameFloorH, true);
}

void deliverylogic::fields(Fields& field) {
    field("m_into", m_into);
    TeleporterEnd::fields(field);
}

void deliverylogic::step() {
    if (m_tip.paused(TipPause::keepOrDropInScaleMode)) return;
    m_tip.showIf(travellerIsAtIt() && !isCovered(node(), kTipCoverHeight), *this, TipType::delivery);
}

void deliverylogic::playInAnimation() { playOnce(node(), "data/action", "idle"); }

void deliverylogic::playOutAnimation() {
    const Ref<Skeleton> puppet = puppetAt(node(), "data/action");
    if (!puppet) return;
    puppet->queue("close", false);
    puppet->queue("closeidle", true);
}

std::vector<NodeRef> deliverylogic::otherEnds() const {
    std::vector<NodeRef> ends;
    // The m_into test also drops this end itself, so it can never be its own exit.
    for (const auto& end : groupOf<deliverylogic>(node()))
        if (end->m_into != m_into) ends.emplace_back(end->node());
    return ends;
}

void deliverylogic::OnHitEnter() {
    if (leadsOutOfMirror() && m_into) return sendMirrorHeroines();
    player::m_instance->hideTip();
    // On level 28 the heroine may use a covered exit. Elsewhere one covered exit on screen is
    // enough to puzzle her. Nothing is animated until an exit is found.
    const NodeRef exit = usableExit(otherEnds(), leadsOutOfMirror() ? std::nullopt : std::optional(kExitCoverHeight));
    if (!exit) return puzzleHeroine();
    if (leadsOutOfMirror()) game::m_instance->m_targetPointLayer = exit->layer();
    exit->get<deliverylogic>()->playOutAnimation();
    playInAnimation();
    teleportHeroine(node(), *exit);
}

void deliverylogic::sendMirrorHeroines() {
    m_tip.hide();
    const NodeRef exit = usableExit(otherEnds(), kMirrorExitCoverHeight);
    // A failed trip ends quietly here, with the tip already hidden and no figure moved.
    if (!exit) return;
    exit->get<deliverylogic>()->playOutAnimation();
    const auto& figures = game::m_instance->m_mirrPlayer;
    for (const auto& figure : componentsOf<playerMirr>({figures.begin(), figures.end()})) {
        // Every figure learns the exit, but only those on screen get the entrance position and
        // start the delivery.
        figure->targetCommonPos = exit->position();
        if (!Ctools::inWorld(figure->node().position())) continue;
        figure->m_targetPos = node().position();
        figure->setState(PlayState::walkActionDelivery);
    }
    m_tip.dropAfter(kMirrorTipSeconds);
    playTeleportSound();
}

void deliverylogicNeddProp::fields(Fields& field) {
    field("m_linObj", m_linObj);
    field("m_needPropKeyType", m_needPropKeyType);
    field("m_isOpen", m_isOpen);
    TeleporterEnd::fields(field);
}

void deliverylogicNeddProp::step() {
    if (m_tip.paused(TipPause::keepOrDropInScaleMode)) return;
    const auto covered = [this] {
        // Unlike exitIsCovered(), this takes the single hit of one probe, whatever its layer or
        // tag, and accepts either a lower layer or a smaller z as a cover.
        const NodeRef cover = engine::probe({node().x(), node().y() + kTipCoverHeight});
        return cover && (cover->layer() < node().layer() || cover->z() < node().z());
    };
    m_tip.showIf(travellerIsAtIt() && !covered(), *this, TipType::delivery_needProp);
}

// An open end carries her across and a closed one with a prop type tries to unlock. A closed end
// without a prop type cannot be opened by using it, so she stops and a cinema plays.
void deliverylogicNeddProp::OnHitEnter() {
    if (m_isOpen) return voCs();
    if (m_needPropKeyType != propKeyType::none) return unlock();
    stillHeroine();
    Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_135);
}

void deliverylogicNeddProp::unlock() {
    // Without the prop, takeProp() has already puzzled her and the bars stay. The prop must be
    // spent before toDelayhit() takes the input lock, because spending it releases that lock.
    if (!takeProp(m_needPropKeyType)) return;
    player::m_instance->hideTip();
    for (const auto& member : groupOf<deliverylogicNeddProp>(node())) member->toOpen();
    // The wait equals the time the bars take to drop. By then m_isOpen is set, so the repeated use
    // goes to voCs() and cannot unlock again.
    toDelayhit(kBarsSeconds);
}

/// Runs the use again after a wait, and keeps the player from getting another use in between.
void deliverylogicNeddProp::toDelayhit(float time) {
    lockInput();
    after(time, [this] {
        // The lock goes first because voCs() does not release it, not even when it finds no exit.
        unlockInput();
        OnHitEnter();
    });
}

void deliverylogicNeddProp::voCs() const {
    const auto partner = m_linObj ? m_linObj->get<deliverylogicNeddProp>() : Ref<deliverylogicNeddProp>{};
    // The partner must exist and be open. The exit is then sought in the partner's whole group, so
    // another member may be chosen if it is the one on screen.
    const NodeRef exit = partner && partner->m_isOpen ? usableExit(groupOf(m_linObj), kExitCoverHeight) : NodeRef{};
    if (!exit) return puzzleHeroine();
    teleportHeroine(node(), *exit);
}

void deliverylogicNeddProp::toOpen() {
    // A second call must do nothing, or the bars would drop twice. Bars at y 2 end at 0.4 after
    // the first.
    if (m_isOpen) return;
    m_isOpen = true;
    m_tip.changeIcon(SwitchTipIcon::none);
    if (const NodeRef bars = node().find("data/moveicon"))
        engine::tween(*bars).moveY(bars->y() - kBarsDrop, kBarsSeconds);
}

}  // namespace tamsel
