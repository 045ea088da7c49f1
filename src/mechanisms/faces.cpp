/*
 * Opens and shuts eyes according to the pieces that lie under them, and makes single eyes follow
 * the heroine. While no strip is being dragged, faceLogic and eyeLogic probe for their pieces and
 * wake up once all are in place. While one is dragged, they shut again if the drag concerns them.
 * The name of the current clip serves as the state, and showAction together with m_playOnes marks
 * an opening that can't be undone.
 */
#include "mechanisms/faces.h"

#include <array>

#include "characters/npc.h"
#include "cutscenes/ids.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/groups.h"
#include "mechanisms/switch.h"
#include "mechanisms/uses.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr std::string_view kOpening = "open", kOpen = "openidle", kShutting = "guanbi", kShut = "guanbiidle";
/// The puppets beside an eye piece: the eye and its rim, twice.
constexpr std::array<std::string_view, 4> kPieceParts{"yanjing", "yankuang", "yanjing2", "yankuang2"};
constexpr float kBackdropSeconds = 0.3f, kLeafSeconds = 0.5f;
constexpr Vec3 kLeafTurned{0.f, 0.f, 90.f};

bool facesTellStory() { return inSubScene(26, 0); }

/// The copies off screen that a final opening of `eyes` takes along.
template <class Eyes>
std::vector<Ref<Eyes>> sleepingTwinsOf(const Eyes& eyes) {
    std::vector<Ref<Eyes>> twins;
    if (eyes.m_playOnes) twins = groupOf<Eyes>(eyes.node());
    // Copies on screen are left to wake by their own pieces. The caller has already opened `eyes`,
    // so its flag drops it from the list too if the group contains it.
    std::erase_if(twins, [](const auto& twin) { return twin->showAction || Ctools::inWorld(twin->node().position()); });
    return twins;
}

}  // namespace

void SleepingEyes::fields(Fields& field) {
    field("m_childWwitchObj", m_childWwitchObj);
    field("m_linkObj", m_linkObj);
    field("m_playOnes", m_playOnes);
}

void SleepingEyes::start() {
    m_eyeL = node().at("eyeL");
    m_eyeR = node().at("eyeR");
    m_action = node().at("eyeaction").get<Skeleton>();
}

bool SleepingEyes::isShut() const {
    // The closing clip counts as shut, so the eyes can wake again before the lids have finished.
    // An opening clip does not, so wakeUp() isn't repeated on the next tick.
    return m_action->animationName() == kShutting || m_action->animationName() == kShut;
}

bool SleepingEyes::disturbed(const NodeRef& otherPiece) const {
    const int dragged = game::m_instance->m_curDragMapiD;
    const bool concerned = dragged == m_linkObj->layer() || dragged == m_action->node().layer() ||
                           (otherPiece && dragged == otherPiece->layer());
    // Once the lids begin to shut this turns false, so an ordinary drag shuts them only once.
    return concerned && (m_action->animationName() == kOpening || m_action->animationName() == kOpen);
}

NodeRef SleepingEyes::pieceUnder(const Node& point, const Node& sample) const {
    for (Node* hit : engine::probeAll(point.position()))
        if (hit->layer() > node().layer() && hit->hasTag(sample.tag())) return hit;
    return {};
}

bool SleepingEyes::bothEyesFilled() {
    const NodeRef left = pieceUnder(*m_eyeL, *m_linkObj), right = pieceUnder(*m_eyeR, *m_linkObj);
    // One piece is enough to remember, since showPieces() finds all four puppets through its
    // parent. When neither is found the old one stays, so that its look can still be changed.
    if (left || right) m_lastHitAction = right ? right : left;
    return left && right;
}

void SleepingEyes::openLids() {
    m_action->playThenLoop(kOpening, kOpen);
    showAction = true;
}

void SleepingEyes::shutLids() { m_action->playThenLoop(kShutting, kShut); }

void SleepingEyes::showPieces(bool open) const {
    if (!m_lastHitAction) return;
    const std::string_view look = open ? "1" : "0";
    for (const std::string_view name : kPieceParts) {
        const Ref<Skeleton> puppet = puppetAt(*m_lastHitAction->parent(), name);
        // step() may ask for the same look on tick after tick. Comparing first keeps the puppet
        // from starting its clip over.
        if (puppet && puppet->animationName() != look) puppet->play(look, open);
    }
}

void SleepingEyes::enableSwitch(bool enable) const {
    const Ref<switchlogic> lever = m_childWwitchObj ? m_childWwitchObj->get<switchlogic>() : nullptr;
    if (!lever) return;
    lever->setEnabled(enable);
    // The tip may be showing when a drag turns the switch off, so it is hidden here.
    if (!enable) lever->dragHideTip();
}

void faceLogic::fields(Fields& field) {
    SleepingEyes::fields(field);
    field("m_linkZui", m_linkZui);
}

void faceLogic::start() {
    SleepingEyes::start();
    m_zui = node().at("zui");
}

void faceLogic::step() {
    if (!m_action || !m_linkObj || !m_linkZui) return;
    if (!game::m_instance->m_dragMap) {
        // The mouth must lie over its own piece as well. Until all three are in place nothing
        // changes.
        if (!bothEyesFilled() || !pieceUnder(*m_zui, *m_linkZui)) return;
        if (openForGood())
            showPieces(true);
        else if (isShut())
            wakeUp();
    } else if (disturbed(m_linkZui)) {
        showPieces(false);
        // After a final opening a drag changes only the look of the pieces. The lids and the
        // speaker stay as they are.
        if (openForGood()) return;
        shutLids();
        enableSwitch(false);
        enableSpeaker(false);
    }
}

void faceLogic::wakeUp() {
    // open() has to come before the search for twins, because it sets the flag that the search
    // tests. The twins get only open(), so the scene below is started by this copy alone.
    open();
    showPieces(true);
    for (const auto& twin : sleepingTwinsOf(*this)) twin->open();

    // The saved state keeps the scene from playing again when the face is shut and woken anew.
    if (!facesTellStory() || Utils::m_instance->m_saveCinmaState[CinemaConstant::CINEMA_CINEMAID_116]) return;
    stillHeroine();
    Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_116);
}

void faceLogic::open() {
    openLids();
    enableSpeaker(true);
}

void faceLogic::enableSpeaker(bool enable) const {
    // Outside that one sub-scene there is no speaker to switch, and the call does nothing.
    const NodeRef speaker = facesTellStory() ? node().find("npcl") : nullptr;
    if (!speaker) return;
    const Ref<npclogic> npc = speaker->get<npclogic>();
    npc->setEnabled(enable);
    if (!enable) npc->dragHideTip();
}

void eyeLogic::start() {
    SleepingEyes::start();
    m_scaleBack = node().find("scaleback");
    m_zuiObj = node().find("zui");
    if (m_zuiObj) m_zuiObj->setActive(false);
}

void eyeLogic::step() {
    if (!m_action || !m_linkObj) return;
    if (!game::m_instance->m_dragMap) {
        if (!bothEyesFilled()) return;
        if (openForGood())
            showPieces(true);
        else if (isShut())
            wakeUp();
    } else if (disturbed()) {
        // Done before the test for a final opening, so the pieces lose their open look during the
        // drag in either case. They get it back when the drag ends with both eyes filled.
        showPieces(false);
        if (openForGood()) return;
        shutLids();
        enableSwitch(false);
        drawBackdrop(1.f);
    }
}

void eyeLogic::wakeUp() {
    open();
    showPieces(true);
    for (const auto& twin : sleepingTwinsOf(*this)) twin->open();
    // No saved state is needed within this object's life: after a final opening step() takes the
    // openForGood() branch and doesn't come here again.
    if (m_playOnes && node().find("yezi") && facesTellStory())
        Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_138);
}

void eyeLogic::open() {
    openLids();
    enableSwitch(true);
    // The backdrop is squeezed to nothing while the eyes are open, and step() stretches it back to
    // full height when they shut.
    drawBackdrop(0.f);
    if (m_zuiObj) m_zuiObj->setActive(true);
    // The leaf turns only for a final opening, as no code here turns it back.
    if (const NodeRef leaf = node().find("yezi"); leaf && m_playOnes)
        engine::tween(*leaf).rotateTo(kLeafTurned, kLeafSeconds).ease(Ease::outBack);
}

void eyeLogic::drawBackdrop(float height) const {
    if (m_scaleBack) engine::tween(*m_scaleBack).scaleY(height, kBackdropSeconds);
}

void eyeAction::fields(Fields& field) { field("showAction", showAction); }

// The search starts at the parent, so the puppet may be on the parent itself or beside the eye.
void eyeAction::start() { skeletonAnimation = node().parent()->getInChildren<Skeleton>(); }

void eyeAction::step() {
    if (!player::m_instance) return;
    // The eye follows her whether or not showAction is set. The flag governs only the puppet's
    // clip.
    getAngle();
    if (!showAction || !skeletonAnimation) return;
    const bool walking = player::m_instance->m_state == PlayState::walk;
    skeletonAnimation->setAnimationName(walking ? data::action_run : data::action_idle1);
}

void eyeAction::getAngle() { pointAtHeroine(node()); }

}  // namespace tamsel
