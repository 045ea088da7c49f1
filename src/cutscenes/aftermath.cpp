/*
 * Carries out what a finished cut-scene changes in the level, such as handing over keys, opening
 * panels, starting small games or removing enemies. applyAftermath() looks the cut-scene's id up
 * in kAftermaths and calls the function listed there. Most of these functions find their targets
 * by tag and act through the level controller, so a tag that matches nothing simply leaves its
 * loop without work.
 */
#include "cutscenes/aftermath.h"

#include <fmt/core.h>

#include <utility>

#include "characters/line_ups.h"
#include "characters/monkeys.h"
#include "characters/npc.h"
#include "characters/patroller.h"
#include "characters/stealth_patroller.h"
#include "cutscenes/cast.h"
#include "cutscenes/ids.h"
#include "engine/animation.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "heroine/prop.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/panel.h"
#include "level/strips.h"
#include "mechanisms/effects.h"
#include "mechanisms/interaction.h"
#include "mechanisms/lifts.h"
#include "mechanisms/platforms.h"
#include "mechanisms/rock.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

using namespace CinemaConstant;
using engine::componentsByTag;
using engine::findAllByTag;

constexpr std::string_view kDancerTag = "cinemaNpc_baleiwu";

game& controller() { return *game::m_instance; }

template <class T>
void enableAll(std::string_view tag, bool enabled) {
    for (const Ref<T>& component : componentsByTag<T>(tag)) component->setEnabled(enabled);
}

void reveal(const Node& node) {
    if (const auto renderer = node.get<Renderer>()) renderer->visible = true;
}

// Shows the nodes at once and gives each a component that limits its life to the given seconds.
void revealFor(std::string_view tag, float seconds) {
    for (const NodeRef& node : findAllByTag(tag)) {
        reveal(*node);
        node->add<AutoDestroyParticle>().maxLifeTime = seconds;
    }
}

void showDoors(std::string_view tag) {
    for (const auto& door : componentsByTag<commonJiaoHuSwitch>(tag)) door->show(true);
}

void openPanels(std::string_view tag, float delay) {
    for (const auto& panel : componentsByTag<changeMap>(tag)) {
        // Set inside the loop, so a tag without panels does not put the level into system action.
        controller().m_sysAction = true;
        panel->delayOpen(delay);
    }
}

// Starts play with no delay and clears m_sysAction.
void beginPlay() {
    controller().setGameState(GameState::game_play, 0.f);
    controller().m_sysAction = false;
    revealFor("bjlock", 4.f);
}

void showDragHint() {
    for (const NodeRef& hand : findAllByTag("door6")) {
        reveal(*hand);
        cast::playClip(*hand, "dianji", true);
    }
}

void seatFirstSoldier() {
    for (const auto& soldier : componentsByTag<npclogic>("cinemaNpc_xibing1"))
        soldier->playAnimation(data::action_idle2);
}

void dismiss(const Ref<enemy>& patroller) {
    if (!patroller) return;
    patroller->setEnabled(false);
    patroller->node().destroy();
}

void endSiege() {
    // Only level 23 has its strip 7 looked up; elsewhere the null node skips the mover.
    const NodeRef movingStrip = onLevel(23) ? findStrip(7) : nullptr;
    if (const auto mover = movingStrip ? movingStrip->get<bossMapMove>() : nullptr) mover->setEnabled(false);
    enableAll<singlemonkey>(data::tag_jianci, false);
    for (const NodeRef& listed : mapData::m_instance->m_enemyList) {
        const auto patroller = listed ? listed->get<enemy>() : nullptr;
        // The twin goes first, because the link to it is read from the patroller that the next
        // line destroys. dismiss() accepts null, so a patroller without a twin needs no check.
        if (patroller) dismiss(patroller->m_linkEnemy);
        dismiss(patroller);
    }
    for (const auto& stone : componentsByTag<rock>(data::tag_rock)) stone->node().setActive(false);
}

void dancerGivesKey() {
    for (const auto& dancer : componentsByTag<npclogic>(kDancerTag)) {
        if (dancer->skeletonAnimation) dancer->playOpenDoorAnim(false);
        dancer->setEnabled(false);
    }
    // Outside the loop, so exactly one key is given however many dancers carry the tag.
    controller().addPropKey(propKeyType::yaoshi);
}

void openBothPanels() {
    openPanels("bjlock", 0.f);
    // The second group follows 0.8 seconds after the first.
    openPanels("lock", 0.8f);
}

void wakeTheFace() {
    enableAll<npclogic>("cinemaNpc_shitouguai", true);
    for (const auto& gift : componentsByTag<prop>("prop4")) {
        // The gift is switched on together with its picture, a child node that may be absent.
        gift->setEnabled(true);
        if (const NodeRef art = gift->node().find("data")) art->setActive(true);
    }
}

// Serves two cut-scenes, and the sub-scene picks the puzzle: 17 in sub-scene 0, 16 in any other.
void openRingPuzzle() { controller().toPlayGame(currentSubScene() == 0 ? 17 : 16, cast::require(cast::kDancer)); }

void leaveWithBook() {
    enableAll<npclogic>(kDancerTag, false);
    controller().hideUi(true);
    controller().addPropKey(propKeyType::book3);
    controller().delayChangeWorld(0.8f, 1);
}

void leaveLibrary() {
    enableAll<npclogic>(kDancerTag, false);
    controller().cinemaToWin();
}

// Closes the book in steps: after a pause of 0.8 seconds the pages fold by 1.3 and the covers by
// 1.35, and then the back cover shows and the level's ending is called. Input and interface are
// shut off first, so nothing disturbs the folding.
void closeLastBook() {
    constexpr float kPause = 0.8f;
    controller().hideUi(true);
    controller().m_sysAction = true;
    player::m_instance->setEnabled(false);
    for (const NodeRef& page : cast::onScreen(data::tag_note)) {
        // As a child of the page she shares its scale and folds away with it.
        cast::heroine().setParent(page);
        engine::tween(*page).scaleX(0.f, 0.5f).delay(kPause).ease(Ease::linear);
    }
    const auto showBackCover = [] {
        for (const NodeRef& backCover : cast::onScreen(data::DROPBOX)) reveal(*backCover);
        controller().huhulastLevel(4.f);
    };
    const std::vector<NodeRef> covers = cast::onScreen(data::tag_noteBall);
    for (const NodeRef& cover : covers)
        engine::tween(*cover).scaleX(0.1f, 0.55f).delay(kPause).ease(Ease::linear).then(&controller(), showBackCover);
    // Everything is locked by now, so the menu must come even without a cover.
    if (covers.empty()) showBackCover();
}

// The chicks are enabled at once, while the eggs take 0.4 seconds to flatten.
void hatch(std::string_view eggTag, std::string_view chickTag) {
    for (const NodeRef& egg : findAllByTag(eggTag)) engine::tween(*egg).scaleY(0.f, 0.4f).ease(Ease::linear);
    enableAll<catmonkey>(chickTag, true);
}

// The goal is worked out from the height at the time of the call, so every call sinks the piece by
// one more tile. The tween is returned so that the caller can chain a step to its end.
engine::Tween lower(Node& piece, float seconds) {
    return engine::tween(piece).moveY(piece.y() - data::Tile_W, seconds).ease(Ease::linear);
}

void hatchSecondEgg() {
    // exchange() sets the flag and returns its old value, so the first call goes on and later ones
    // stop here. Without it, replaying the cut-scene would sink the pieces by another tile.
    if (std::exchange(controller().m_finishSmallGame1, true)) return;
    for (const NodeRef& piece : findAllByTag("sysaction_movephy2")) lower(*piece, 0.4f);
    hatch("egg2", "cinemaNpc_xiaoji1");
}

void lowerMovers() {
    if (std::exchange(controller().m_finishSmallGame2, true)) return;
    for (const NodeRef& piece : findAllByTag("sysaction_movephy1")) {
        // The piece is captured by value because the callback runs after the loop has ended.
        // resetPosY() has to wait for the end of the tween, when the piece is at its new height.
        lower(*piece, 0.6f).then(&controller(), [piece] {
            if (const auto mover = piece->get<movePhy>()) mover->resetPosY();
        });
    }
}

struct Aftermath {
    int id;
    // A plain function pointer, so the lambdas in the table must not capture anything; they fetch
    // the controller when they are called.
    void (*apply)();
};

// Ids that are not listed have no aftermath of their own. The search does not stop at a match, so
// two rows with the same id would both run, in table order.
constexpr Aftermath kAftermaths[] = {
    {CINEMA_CINEMAID_0, beginPlay},
    {CINEMA_CINEMAID_2, [] { controller().showTeachTip(); }},
    {CINEMA_CINEMAID_3, [] { revealFor(data::tag_jianci, 3.f); }},
    {CINEMA_CINEMAID_25, [] { showDoors("door6"); }},
    {CINEMA_CINEMAID_68, endSiege},
    {CINEMA_CINEMAID_69, seatFirstSoldier},
    {CINEMA_CINEMAID_76, [] { controller().toPlayEscapeGame(14, cast::require(cast::kStoneCreature)); }},
    {CINEMA_CINEMAID_91, showDragHint},
    {CINEMA_CINEMAID_97, [] { showDoors("door4"); }},
    {CINEMA_CINEMAID_108, [] { controller().addPropKey(propKeyType::maozi); }},
    {CINEMA_CINEMAID_109, [] { controller().addPropKey(propKeyType::yachi); }},
    {CINEMA_CINEMAID_110, [] { controller().addPropKey(propKeyType::yaoshi); }},
    {CINEMA_CINEMAID_111, dancerGivesKey},
    {CINEMA_CINEMAID_113, openBothPanels},
    {CINEMA_CINEMAID_116, wakeTheFace},
    {CINEMA_CINEMAID_117, [] { openPanels("door6", 0.f); }},
    {CINEMA_CINEMAID_122, openRingPuzzle},
    {CINEMA_CINEMAID_123, leaveWithBook},
    {CINEMA_CINEMAID_126, openRingPuzzle},
    {CINEMA_CINEMAID_128, leaveLibrary},
    {CINEMA_CINEMAID_130, [] { hatch("egg1", "cinemaNpc_xiaoji2"); }},
    {CINEMA_CINEMAID_131, closeLastBook},
    {CINEMA_CINEMAID_132, hatchSecondEgg},
    {CINEMA_CINEMAID_133, lowerMovers},
};

}  // namespace

void applyAftermath(int cinemaId) {
    const bool huntersLieInWait = onLevel(12, 14);
    // Done before the table and whatever the id, so the hunters appear even after a cut-scene that
    // has no row.
    if (huntersLieInWait)
        for (const auto& hunter : componentsByTag<qianxingEnemy>(data::tag_enemy)) hunter->show(true);
    try {
        for (const Aftermath& aftermath : kAftermaths)
            if (aftermath.id == cinemaId) aftermath.apply();
    } catch (const std::exception& error) {
        // A failed aftermath is logged with its id and goes no further, so the caller carries on;
        // changes made before the exception remain.
        engine::logError(fmt::format("after cut-scene {}: {}", cinemaId, error.what()));
    }
}

}  // namespace tamsel
