/*
 * Starts effects on the level for cut-scene events: tweens, timers, clips and changes of
 * visibility. The functions set a motion going and return without waiting for it, so a caller has
 * to choose a wait that fits the durations used here. Actors are found by tag or through cast, the
 * cameras and the map through game::m_instance. The first door's timers run on the overlay
 * component that the caller passes in.
 */
#include "cutscenes/set_pieces.h"

#include <fmt/core.h>

#include "characters/companion.h"
#include "characters/npc.h"
#include "characters/rabbit.h"
#include "characters/turkey.h"
#include "cutscenes/actor.h"
#include "cutscenes/cast.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/tween.h"
#include "heroine/follow_camera.h"
#include "level/controller.h"
#include "level/strips.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr int kChapterReward = 2;
constexpr int kTreeSprite = 28, kDoorwaySprite = 128;

void changeTipImage(Component& overlay, float time, const NodeRef& picture, int imageid) {
    // The lambda copies the NodeRef because the caller's local is gone when the timer fires.
    overlay.after(time, [picture, imageid] { picture->get<Sprite>()->setSpriteId(imageid); });
}

void showdooreff(Component& overlay, float time, const NodeRef& glow) {
    overlay.after(time, [glow] {
        glow->setActive(true);
        audionlogic::m_instance->PlaySceneSound("guangquan");
    });
}

/// The first door of the game is the other face of a piece of scenery.
void turnFirstDoor(Component& overlay, const Node& holder, bool show) {
    const NodeRef icon = holder.at("icon");
    const NodeRef glow = holder.at("eff");
    // The icon is squeezed flat within the first second and widened again in the next, and the
    // delay of 1 s keeps the two tweens apart. The sprite changes at 1.01 s, while the icon is
    // still very thin, and the glow comes at 2.01 s, when it has its full width.
    engine::tween(*icon).scaleX(0.f, show ? 0.98f : 1.f);
    engine::tween(*icon).scaleX(1.f, 1.f).delay(1.f);
    changeTipImage(overlay, 1.01f, icon, show ? kDoorwaySprite : kTreeSprite);
    show ? showdooreff(overlay, 2.01f, glow) : glow->setActive(false);
}

void moveToMarker(Node& actor, std::string_view marker) {
    actor.setPosition(currentWorld()->at(marker).position());
    cast::artOf(actor)->setFlipped(false);
}

}  // namespace

void aimCloseUp(Node& actor) {
    Node& camera = *game::m_instance->layer_cameraCinema;
    camera.get<ConCamera>()->setTarObj(actor);
    camera.setActive(true);
}

void mainCameraMove(int pos) {
    const auto follower = game::m_instance->getMainCamera()->node().get<ConCamera>();
    // The follower is off during the glide so that it does not move the camera as well. A height
    // of 5 leaves it off afterwards; a later call with 0 turns it on again after 3 s.
    follower->setEnabled(false);
    follower->tween().moveY(static_cast<float>(pos), 3.f).ease(Ease::linear).then(follower.get(), [follower, pos] {
        if (pos == 0) follower->setEnabled(true);
    });
}

void meltCovers(const std::function<void()>& afterSecond) {
    constexpr std::array kDelays{6.f, 9.f, 12.f};
    for (std::size_t index = 0; index < kDelays.size(); ++index) {
        const NodeRef cover = game::m_instance->layer_map->find(fmt::format("data/0/baise{}", index));
        if (!cover) continue;
        Sprite& sprite = *cover->get<Sprite>();
        const auto melting = engine::tweenColor(sprite, engine::kWhite.withAlpha(0.f), 1.3f).delay(kDelays[index]);
        // The second cover starts to fade at 9 s and takes 1.3 s, so the callback comes at 10.3 s.
        // It hangs on that cover's tween and is not called where the cover is absent.
        if (index == 1 && afterSecond) melting.then(&sprite, afterSecond);
    }
}

void showHands(std::string_view tag, std::string_view clip) {
    for (const auto& hand : engine::componentsByTag<Skeleton>(tag)) {
        hand->play(clip, true);
        hand->visible = true;
        hand->setEnabled(true);
    }
}

void turnDoor(Component& overlay, const Node& door, bool show) {
    if (inSubScene(0, 0)) return turnFirstDoor(overlay, *door.parent(), show);
    Skeleton& leaves = *door.at("Graphics/icon").get<Skeleton>();
    // The clip names read the other way round: a door appears with "close" and stays in
    // "closeidle", and it vanishes with "open".
    show ? leaves.playThenLoop("close", "closeidle") : leaves.play("open", false);
}

void showMapAction() {
    for (const NodeRef& piece : engine::findAllByTag("sysaction_movephy1"))
        engine::tween(*piece).moveY(piece->parent()->y(), 1.3f).ease(Ease::linear);
}

void sendRabbitOn() {
    const auto guide = cast::require(cast::kRabbit).get<rabbit>();
    if (!guide) cast::missing("rabbit");
    // Read before showTipOnComplete, which may change the state. The throw below lets the
    // interpreter skip on instead of waiting for a rabbit that does not set off.
    const bool setsOff = guide->m_state == rabbit::State::state_jiaohuIdle;
    guide->showTipOnComplete();
    if (!setsOff) throw engine::Error("the rabbit is not waiting to go on");
}

void showCinemaAilis() {
    for (const NodeRef& captive : engine::findAllByTag(cast::kCaptiveTag)) {
        engine::tween(captive->at("Graphics")).scale(Vec3(1.f), 0.8f);
        // The captive's own logic is switched off so that it does not compete with the move, which
        // takes (4, 1, 3) to (3, 0.45, 0.5).
        if (const auto member = captive->get<cinemaNpc>()) member->setEnabled(false);
        engine::tween(*captive).move(captive->position() - Vec3(1.f, 0.55f, 2.5f), 0.9f).ease(Ease::linear);
        cast::setClip(*captive, data::action_walk);
    }
}

void showChapte1EndAction() {
    for (const auto& captive : engine::componentsByTag<npclogic>(cast::kCaptiveTag)) captive->setEnabled(false);
    game::m_instance->addReward(kChapterReward, false);
}

void changeGameData() {
    if (!onLevel(8)) return;
    for (const NodeRef& duckling : engine::findAllByTag(cast::kDucklingTag)) duckling->at("Graphics").setActive(true);
    for (int number = 1; number <= 3; ++number)
        for (const NodeRef& sibling : cast::onScreen(fmt::format("cinemaNpc_xiaoya{}", number)))
            moveToMarker(*sibling, fmt::format("xiaoya{}pos", number));
    for (int number = 1; number <= 2; ++number) {
        for (const NodeRef& puppet : engine::findAllByTag(fmt::format("cinemaNpc_huoji{}", number))) {
            // The tagged puppet sits two levels below the bird itself. Each bird found loses its
            // turkey logic, but only one that inWorld accepts is moved, as the marker belongs to
            // the current world.
            Node& bird = *puppet->parent()->parent();
            bird.get<turkey>()->setEnabled(false);
            if (Ctools::inWorld(bird.position())) moveToMarker(bird, fmt::format("huojipos{}", number));
        }
    }
}

void showXiaoBai2_8() {
    const auto companions = engine::componentsByTag<xiaobai>(data::tag_noteBall);
    if (companions.empty()) cast::missing(data::tag_noteBall);
    companions.front()->graphicsRoot->setActive(true);
    companions.front()->initAction_2_8();
}

void playSound(int id) {
    if (id != 0) return;
    audionlogic::m_instance->PlaySceneSound("qiangsheng");
    cast::setClip(cast::heroine(), data::action_died);
}

void playSound_npc(int manid) {
    // An actor that is not there, or has no npclogic, stays silent without an error.
    const NodeRef actor = cast::getWorldNpc(manid);
    if (const auto singer = actor ? actor->get<npclogic>() : nullptr) singer->PlaySound();
}

}  // namespace tamsel
