/*
 * Two halves of an object offer a tip while their copies on screen meet, and using it does what
 * their kind calls for. A cabinet toggles and can be used again; a bed closes or a ball starts to
 * roll, and either one disables the halves. The ball is a pair of twins like a thrown stone: the
 * leading copy follows the roads, falls where there is none, and vanishes at a jar or at the end
 * of its way.
 */
#include "mechanisms/split_objects.h"

#include "characters/roads.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/twins.h"
#include "mechanisms/drop_box.h"
#include "mechanisms/groups.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kMeetSlack = 0.1f;
constexpr float kDoorSeconds = 0.2f, kDoorOpenDegrees = 30.f;
constexpr Vec3 kDoorSlammed{1.f, 1.f, 1.f};
constexpr int kBallSprite = 65;
constexpr float kBallSpeed = 2.f, kBallSpin = 150.f;

bool ballRolls() { return onLevel(15); }

void swing(const std::vector<NodeRef>& doors, float degrees) {
    for (const NodeRef& door : doors) engine::tween(*door).rotateTo({1.f, 1.f, degrees}, kDoorSeconds);
}

}  // namespace

void pintuLogic::fields(Fields& field) {
    field("m_point", m_point);
    field("m_type", m_type);
    field("m_linkOther", m_linkOther);
    field("m_enabled", m_enabled);
    field("m_open", m_open);
    m_tip.fields(field);
}

void pintuLogic::start() {
    if (node().get<BoxCollider>()) m_tip.measure(node());
}

void pintuLogic::step() {
    if (!m_enabled) return;
    const bool dragging = game::m_instance->m_dragMap;
    // Runs on each tick of a drag, since moving the strips can part the halves; the doors jump
    // shut without a tween.
    if (dragging && m_type == pinTuType::guizi) slamCabinet();
    const float reachY = m_type == pinTuType::ferrow ? data::Tile_W : Ctools::kSameFloorH;
    m_tip.showIf(!dragging && !showAction && together() && m_tip.inReach(node(), reachY), *this, TipType::pintuSwitch);
}

bool pintuLogic::together() const {
    if (!m_linkOther) return false;
    // The first copy of the other half that is on screen decides. Halves 0.05 apart meet, halves
    // 0.2 apart do not.
    for (const Ref<pintuLogic>& other : {m_linkOther, m_linkOther->m_linkMine})
        if (other && Ctools::inWorld(other->node().position()))
            return Ctools::OnColliderHit(node().position(), other->node().position(), kMeetSlack, kMeetSlack);
    return false;
}

std::vector<NodeRef> pintuLogic::partOfBothCopies(std::string_view name) const {
    std::vector<NodeRef> parts{node().find(name), m_linkMine ? m_linkMine->node().find(name) : nullptr};
    std::erase(parts, NodeRef{});
    return parts;
}

void pintuLogic::showProp(bool show) const {
    for (const NodeRef& content : partOfBothCopies("prop")) content->setActive(show);
}

// Other kinds do nothing here, and a ball rolls only on level 15.
void pintuLogic::OnHitEnter() {
    if (m_type == pinTuType::guizi) {
        if (!showAction) turnCabinet();
    } else if (m_type == pinTuType::bed) {
        closeBed();
    } else if (m_type == pinTuType::ball && ballRolls()) {
        retireHalves();
        addChild();
        audionlogic::m_instance->PlaySceneSound("gundong");
    }
}

void pintuLogic::slamCabinet() {
    m_open = false;
    showProp(false);
    for (const Ref<pintuLogic>& half : {Ref(*this), m_linkOther})
        if (half)
            for (const NodeRef& door : half->partOfBothCopies("icon")) door->setLocalRotation(kDoorSlammed);
}

void pintuLogic::turnCabinet() {
    showAction = true;
    m_open = !m_open;
    // Both copies must agree, or the next use of the twin would turn the wrong way.
    if (m_linkMine) m_linkMine->m_open = m_open;
    lockInput();
    after(kDoorSeconds, [this] { openGuiziOnComplete(); });
    // The contents vanish before the doors close, and appear only after they have opened, in
    // openGuiziOnComplete().
    if (!m_open) showProp(false);

    // Halves that meet in another way have no doors to swing, but the lock and the contents keep
    // the same timing.
    if (m_point != pintuPoint::leftRight) return;
    const float degrees = m_open ? kDoorOpenDegrees : 0.f;
    swing(partOfBothCopies("icon"), degrees);
    if (m_linkOther) swing(m_linkOther->partOfBothCopies("icon"), -degrees);
}

void pintuLogic::openGuiziOnComplete() {
    if (m_open) showProp(true);
    showAction = false;
    unlockInput();
}

std::vector<Ref<pintuLogic>> pintuLogic::retireHalves() {
    std::vector<Ref<pintuLogic>> halves = groupOf<pintuLogic>(node());
    if (m_linkOther)
        for (const auto& other : groupOf<pintuLogic>(m_linkOther->node())) halves.push_back(other);
    // Once disabled, a half no longer runs step(), which could have taken the tip down, so the tip
    // is hidden by hand below.
    for (const auto& half : halves) half->setEnabled(false);
    m_tip.hide();
    return halves;
}

void pintuLogic::closeBed() {
    for (const auto& half : retireHalves())
        if (const auto puppet = half->node().getInChildren<Skeleton>()) puppet->play("close", false);
    showProp(true);
}

void pintuLogic::addChild() {
    const Node& spawned = spawnRoller("pintuRock", node().position());
    pintuRock& ball = *spawned.get<pintuRock>();
    ball.getWorldDeliverier();
    ball.m_dir = WalkDir::right;
    ball.moveSpeed = kBallSpeed;
    ball.rotaSpeed = kBallSpin;
    showSprite(spawned.at("Graphics/Sprite"), kBallSprite);
    // The twin is copied last, when direction, speeds and sprite are already set.
    pairTwins<pintuRock>(spawned, spawnTwin(spawned));
}

void pintuRock::getWorldDeliverier() { m_dropBox = engine::findAllByTag(data::DROPBOX); }

void pintuRock::step() {
    if (!player::m_instance || game::m_instance->isGamePause()) return;
    spin();
    if (!leadsPair()) return;

    // On a road the ball moves sideways and takes the road's height. Without one it drops straight
    // down, by 6 * 0.02 = 0.12 units in a frame of 0.02 s.
    if (const NodeRef road = roadAt(node().position())) {
        node().setLayer(road->layer());
        joinStrip(node(), road->layer());
        node().setXY({node().x() + stride(moveSpeed), road->y()});
    } else {
        node().setY(node().y() - moveSpeed_Y * engine::frameTime());
    }
    if (hitJar() || atFrontStripEnd() || fellOutOfWorld()) vanish();
    updataLinkData();
}

bool pintuRock::hitJar() const {
    // Two strides, so that the ball cannot roll through a jar between ticks.
    const float reach = 2.f * moveSpeed * engine::frameTime();
    for (const auto& jar : componentsOf<dropBox>(m_dropBox)) {
        if (!Ctools::OnColliderHit(node().position(), jar->node().position(), reach, reach)) continue;
        jar->showHitAction();
        return true;
    }
    return false;
}

void pintuRock::vanish() const {
    node().setActive(false);
    if (m_linkRock) m_linkRock->node().setActive(false);
}

void pintuRock::updataLinkData() const {
    if (m_linkRock) placeTwin(*m_linkRock);
}

void pintu::fields(Fields& field) { field("m_type", m_type); }

}  // namespace tamsel
