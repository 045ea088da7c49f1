/*
 * Runs the objects that the heroine uses through a tip. On each step the tip is offered or
 * withdrawn, judged by reach, the kind's own condition and what covers the object. A hit goes
 * through delayHit(), which picks the action by m_tipType. Levers and lamps update all their
 * copies first and call the map data afterwards, while a rotating room runs two tweens in a chain
 * with input locked until the second ends. The gem table ties a carried key to a lamp's colour
 * number and a door tag.
 */
#include "mechanisms/interaction.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "mechanisms/clock_lock.h"
#include "mechanisms/groups.h"
#include "mechanisms/lights.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kLeafSeconds = 0.5f;
constexpr float kHalfTurnSeconds = 0.2f;
constexpr float kWindowSlack = 0.12f;  ///< How well a window must line up to show a door.
constexpr float kHandleReachY = data::TileOffset_W + data::roadBoxColH + data::roadBoxColHalfH;
constexpr float kHandleTipHeight = -0.4f;

/// A gem, and the door that a lamp of its colour opens. The place in `kGems` is the colour's number.
struct Gem {
    propKeyType kind;
    std::string_view doorTag;
};
// Ordered by colour number, not by door: number 1 is prop6 with door3. swapGem() turns a place
// into a colour and back, so a new order would change what each lamp opens.
constexpr std::array<Gem, 3> kGems{
    {{propKeyType::prop5, "door1"}, {propKeyType::prop6, "door3"}, {propKeyType::prop7, "door2"}}};

/// The first of `kGems` that she carries, or its end.
auto carriedGem() {
    return std::find_if(kGems.begin(), kGems.end(), [](const Gem& gem) { return game::m_instance->carries(gem.kind); });
}

/// The first door of the game must be clear over its whole width, of all but the strip that she walks on.
bool firstDoorIsCovered(const Node& door) {
    for (const float dx : {0.f, -data::Tile_W * 0.5f, data::Tile_W * 0.5f})
        for (const Node* hit : engine::probeAll(coverPoint(door, dx))) {
            // A layer number below the door's counts as in front, map2 excepted. Negative layers
            // are passed over.
            const int layer = parentLayer(*hit);
            if (layer >= 0 && layer != data::LayerId_map2 && layer < door.layer()) return true;
        }
    return false;
}

void markExitPassed(int exit) {
    auto& passed = Utils::m_instance->m_finishCurLevel;
    // Exit n is kept in slot n, so exit 2 writes 2 at index 2. The default -1 marks nothing and is
    // no error; other values outside the list are logged and dropped.
    if (exit >= 0 && exit < static_cast<int>(passed.size()))
        passed[static_cast<std::size_t>(exit)] = exit;
    else if (exit != -1)
        engine::logError(fmt::format("a door marks exit {}, which cannot exist", exit));
}

}  // namespace

void commonJiaoHuSwitch::fields(Fields& field) {
    field("m_tipType", m_tipType);
    field("m_value", m_value);
    field("m_link", m_link);
    field("m_loadingShow", m_loadingShow);
    field("m_isOpen", m_isOpen);
    field("m_finishCurLevel", m_finishCurLevel);
    m_tip.fields(field);
}

/// Not left to the start, which a door that is disabled first does not reach.
void commonJiaoHuSwitch::wake() {
    const Ref<BoxCollider> box = node().get<BoxCollider>();
    // The tip keeps the size of the box, so the collider itself can be switched off below. A lamp
    // keeps its collider on.
    m_tip.m_boxCollider2d = box ? box->size() : Vec2(1.f);
    if (box && m_tipType != TipType::changeLightProp) box->setEnabled(false);
}

void commonJiaoHuSwitch::start() {
    if (!m_showDecided) show(m_loadingShow);
    if (m_tipType == TipType::doorDelivery) m_tip.m_tipIcon = SwitchTipIcon::toDoor;
    // The clock is taken from two levels up, in place of any link from the fields.
    // handleIsInReach() and delayHit() rely on it.
    if (m_tipType == TipType::bjlock) m_link = node().parent()->parent();
    if (m_tipType == TipType::rotateRoom)
        if (const NodeRef secondFace = node().find("data/after")) secondFace->setActive(false);
}

void commonJiaoHuSwitch::show(bool show) {
    m_showDecided = true;
    setEnabled(show);
    if (const NodeRef body = bodyOf(node())) body->setActive(show);
    if (!show || m_tipType != TipType::doorDelivery_action) return;
    for (const std::string_view leaf : {"Graphics/top", "Graphics/bottom"})
        engine::tween(node().at(leaf)).scaleY(0.f, kLeafSeconds).ease(Ease::linear);
}

void commonJiaoHuSwitch::step() {
    if (m_tip.paused(TipPause::hideOrDropInScaleMode) || player::m_instance->m_state == PlayState::indoor) return;
    // The handle has its own reach and tip height and does not go through offersTip(), so it
    // leaves here.
    if (m_tipType == TipType::bjlock)
        return m_tip.showIf(handleIsInReach() && isClear(), *this, m_tipType, kHandleTipHeight);

    const bool offered = m_tip.inReach(node()) && offersTip() && isClear();
    // Read before showIf() below, so it tells of a tip that was already there when this step
    // began.
    const bool arrowHintHasServed = offered && m_tip.exists() && m_tipType == TipType::doorDelivery && inSubScene(0, 1);
    if (arrowHintHasServed)
        if (const NodeRef hint = node().find("icon")) hint->setActive(false);
    m_tip.showIf(offered, *this, m_tipType);
}

/// With the heroine in reach and nothing in front.
bool commonJiaoHuSwitch::offersTip() const {
    // A room is refused during its own turn, and a lamp while she carries no gem, since swapGem()
    // would have nothing to put in. The default case is the one that looks at m_sysAction.
    switch (m_tipType) {
        case TipType::rotateRoom: return !showAction;
        case TipType::doorDelivery_needplayBig: return player::m_instance->m_bodyState == PlayerBodyState::big;
        case TipType::doorDelivery_needplaySmall: return player::m_instance->m_bodyState == PlayerBodyState::small;
        case TipType::changeLightProp: return carriedGem() != kGems.end();
        default: return !game::m_instance->m_sysAction;
    }
}

bool commonJiaoHuSwitch::handleIsInReach() const {
    return m_link->get<bjlock>()->m_showTip && m_tip.inReach(node(), kHandleReachY) &&
           player::m_instance->node().y() <= node().y();
}

bool commonJiaoHuSwitch::isClear() const {
    const bool available = !player::m_instance->m_showWalkAction;
    const NodeRef cover = engine::probe(coverPoint(node()));
    if (!cover) return available;
    const bool isExit = m_tipType == TipType::doorDelivery;
    // In this scene a hit at the single point is not the last word: the three probes of
    // firstDoorIsCovered() decide.
    if (isExit && inSubScene(0, 0)) return available && !firstDoorIsCovered(node());
    // Lower layers are in front. For an object on layer 5 a hit on layer 3 is cover, while hits on
    // layer 5 or on layer 0 are not. Covered objects stay barred, except an exit whose linked
    // window lines up with it.
    if (cover->layer() == 0 || cover->layer() >= node().layer()) return available;
    return isExit && m_link && currentLevel() >= data::m_MaxLevel_v1 && showsThrough(node(), m_link, kWindowSlack);
}

void commonJiaoHuSwitch::delayHit() {
    // Doors return at once and so make no click. The other listed kinds break out to the shared
    // sound, and unlisted ones do nothing.
    switch (m_tipType) {
        case TipType::doorDelivery:
        case TipType::doorDelivery_needplayBig:
        case TipType::doorDelivery_needplaySmall:
        case TipType::doorDelivery_action: return goThrough();
        case TipType::changeLightModeSwitch: swapLamps(); break;
        case TipType::bjlock: m_link->get<bjlock>()->OnHitEnter(); break;
        case TipType::changeLightProp: swapGem(); break;
        case TipType::rotateRoom: turnRoom(); break;
        default: return;
    }
    audionlogic::m_instance->PlaySound(kClickSound);
}

void commonJiaoHuSwitch::goThrough() {
    if (m_value == kWinsLevel) return winLevel();
    // A refused entry leaves both the tip and the record of passed exits as they were.
    if (!enterSubScene(m_value)) return;
    m_tip.hide();
    markExitPassed(m_finishCurLevel);
}

void commonJiaoHuSwitch::swapLamps() {
    // Taken once from the lever that was hit and written to the whole group. If each member
    // toggled itself, levers that disagreed would go on disagreeing.
    const bool open = !m_isOpen;
    for (const NodeRef& lever : groupOf(node())) {
        if (const auto member = lever->get<commonJiaoHuSwitch>()) member->m_isOpen = open;
        if (const auto puppet = puppetAt(*lever, "data/icon")) puppet->setAnimationName(open ? "open" : "close");
    }
    m_tip.hide();
    mapData::m_instance->changLightPos();
}

void commonJiaoHuSwitch::swapGem() {
    const changeModeLight& lamp = *node().get<changeModeLight>();
    // Read before the loop below, because lamp is a reference to a copy that the loop may
    // recolour. Read later, it would hand back the gem just put in. A colour outside 0 to 2 throws
    // here.
    const propKeyType takenOut = kGems.at(static_cast<std::size_t>(lamp.m_colorId)).kind;
    const auto putIn = carriedGem();
    if (putIn == kGems.end()) return;
    // The place in kGems becomes the colour: with prop6 in hand it is 1, and each lamp with this
    // id is linked to door3.
    for (const auto& copy : engine::componentsByTag<changeModeLight>(data::tag_changeLight))
        if (copy->m_id == lamp.m_id) copy->changeData(static_cast<int>(putIn - kGems.begin()), putIn->doorTag);
    // The old gem is added after this clearing; added before, it would be deleted with the rest.
    for (const Gem& gem : kGems) game::m_instance->delPropKey(gem.kind);
    game::m_instance->addPropKey(takenOut);
    if (mapData::inMode(GameMode::changeLight)) mapData::m_instance->dragMoveEnd_changLightMode();
}

void commonJiaoHuSwitch::turnRoom() {
    toRotate();
    // An empty m_linkMirror is passed over, so a room without a mirror turns alone.
    for (const auto& twin : componentsOf<commonJiaoHuSwitch>({m_linkMirror})) twin->toRotate();
    showAction = true;
    // Released in rotateActionEnd(), so the tween chain has to run to its end.
    lockInput();
}

void commonJiaoHuSwitch::toRotate() {
    m_flip = !m_flip;
    // Folds the room to no width, so that the faces change while nothing can be seen. The second
    // tween unfolds it: 0.2 seconds each way, 0.4 in all.
    engine::tween(node().at("data"))
        .scaleX(0.f, kHalfTurnSeconds)
        .ease(Ease::linear)
        .then(this, &commonJiaoHuSwitch::rotateActionChangeData);
}

void commonJiaoHuSwitch::rotateActionChangeData() {
    const NodeRef firstFace = node().find("data/before"), secondFace = node().find("data/after");
    // With either face absent the room still folds and unfolds, but nothing is swapped.
    if (firstFace && secondFace) {
        firstFace->setActive(!m_flip);
        secondFace->setActive(m_flip);
    }
    engine::tween(node().at("data"))
        .scaleX(1.f, kHalfTurnSeconds)
        .ease(Ease::linear)
        .then(this, &commonJiaoHuSwitch::rotateActionEnd);
}

void commonJiaoHuSwitch::rotateActionEnd() {
    showAction = false;
    unlockInput();
}

}  // namespace tamsel
