/*
 * Takes the heroine from one world to another behind a black screen. toChangeWorld and
 * rePlayResetCurWorld load the scene again, while changeWorld_start, changeNoteModeWroldData and
 * changePointModeWroldData stay on the built map. Each of these starts a fade and hands it the
 * method that does the work in the dark. The three that stay then meet in returnFromBlack, and
 * changeWorldEnd clears m_changeWorld and m_sysAction. rePlay puts the strips of the current world
 * back and ends through sysActionEnd instead.
 */
#include <algorithm>
#include <cmath>

#include "characters/duck.h"
#include "characters/npc.h"
#include "cutscenes/cutscene.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strip_tile.h"
#include "level/strips.h"
#include "level/tagged.h"
#include "mechanisms/lights.h"
#include "mechanisms/rock.h"
#include "puzzles/labels.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kLeaveDelay = 1.1f;   // Seconds before the fade to black.
constexpr float kReturnDelay = 0.1f;  // Seconds that the screen stays black.
constexpr int kDoorSound = 15;

/// Keeps the colours of the lamps in view, from left to right, for when she comes back to them.
void rememberLampColours() {
    std::vector<Ref<changeModeLight>> lamps = engine::componentsByTag<changeModeLight>(data::tag_changeLight);
    if (lamps.empty()) return;
    // Taken before the lamps out of view are removed, so there is a colour to store even when none
    // is in view.
    int colour = lamps.front()->m_colorId;
    std::erase_if(lamps, [](const auto& lamp) { return !Ctools::inWorld(lamp->node().position()); });
    // Sorted from right to left, so that pop_back yields the leftmost lamp first. When the lamps
    // run out, the last colour repeats: colours 3 and 5 from left to right fill the slots as 3, 5,
    // 5 and so on.
    std::ranges::stable_sort(lamps, std::greater{}, [](const auto& lamp) { return lamp->node().x(); });
    for (int& slot : Utils::m_instance->m_colorId) {
        if (!lamps.empty()) {
            colour = lamps.back()->m_colorId;
            lamps.pop_back();
        }
        slot = colour;
    }
}

// True as well when no character in view asks for a prop.
bool everyRequestMet() {
    for (const char* tag : {"npc1", "npc2", "npc3"})
        for (const auto& npc : engine::componentsByTag<npclogic>(tag))
            if (Ctools::inWorld(npc->node().position()) && npc->m_type == NpcType::prop && !npc->isfinish())
                return false;
    return true;
}

void bringDucksAlong(const std::vector<NodeRef>& ducks) {
    for (const NodeRef& bird : ducks) {
        if (Ctools::inWorld(bird->position())) {
            bird->setPosition(currentWorld()->at("duckPos").position());
            bird->setParent(findStrip(2));
            // Taken after the move, so that the duck remembers its new height and not the one it
            // had in the old world.
            bird->get<duck>()->lastPos.y = bird->y();
        }
        bird->get<duck>()->m_canMove = true;
    }
}

}  // namespace

// A slot of -1 marks an exit not yet passed; 0 and 1 both count as passed.
bool game::sideExitsPassed() {
    const auto& exits = Utils::m_instance->m_finishCurLevel;
    return exits[1] != -1 && exits[2] != -1;
}

void game::toChangeWorld(int worldId) {
    Utils& state = *Utils::m_instance;
    state.m_rePlayCurLevel = false;
    hideUi(true);
    stopSceneSounds();
    if (inSubScene(5, 0)) rememberLampColours();
    // The old id has to be kept before the new one overwrites it.
    state.m_lastWorldId = state.m_mapId;
    state.m_mapId = worldId;
    // m_reloadPending keeps changeWorld_start from starting a second fade over this one.
    m_sysAction = m_reloadPending = m_leaving = true;
    fadeToBlack(kLeaveDelay, &game::changeData);

    // A resume point that cannot be loaded would shut the player out of the level for good.
    if (state.m_saveMaxLevel == state.m_cruPlayLevel &&
        engine::hasTemplate(subScenePath(state.m_cruPlayLevel, worldId))) {
        // Reached just when the level played is the one in m_saveMaxLevel, so a visit to another
        // level leaves the resume point alone.
        state.m_saveLastSceneID = worldId;
        state.saveData();
    }
}

void game::toChangeWorldDelayerTime(float time, int id) {
    after(time, [this, id] { toChangeWorld(id); });
}

void game::changeData() {
    // On level 23 a cut-scene may still be running when the screen is black; it is ended before
    // the scene loads.
    if (onLevel(23) && Utils::m_instance->m_cinemaState && cinemaScene::m_instance)
        cinemaScene::m_instance->endCinema();
    resetCurWorldData();
}

void game::resetCurWorldData() { Utils::m_instance->LoadLevelAsync("game"); }

void game::rePlayResetCurWorld() {
    if (player::m_instance) player::m_instance->setState(PlayState::idle);
    Utils::m_instance->m_rePlayGame = Utils::m_instance->m_rePlayCurLevel = true;
    m_changeWorld = m_reloadPending = m_leaving = true;
    fadeToBlack(0.f, &game::resetCurWorldData);
    hideUi(true);
}

void game::debugTest() {
    Utils& state = *Utils::m_instance;
    state.m_openDoors.fill(true);
    state.m_finishCurLevel[1] = state.m_finishCurLevel[2] = 1;
    toChangeWorld(3);
}

// Call this before the screen is black: changeWroldData looks for the arrival under this tag and
// opens doors by this world's id.
void game::setTargeWorld(int worldid, std::string_view targetTag) {
    Utils::m_instance->m_curWorldId = worldid;
    m_targetWroldDoorTag = targetTag;
}

void game::changeWorld_start() {
    m_changeWorld = true;
    // When a reload is pending, that fade goes on alone and changeWroldData is not called from
    // here.
    if (!m_reloadPending) fadeToBlack(kLeaveDelay, &game::changeWroldData);
    // She fades out from 0.6 to 1.2 seconds, while the fade to black starts at 1.1.
    // changeWroldData gives her colour back.
    engine::tweenColor(*player::m_instance->m_heroSprite, engine::kWhite.withAlpha(0.f), 0.6f).delay(0.6f);
    audionlogic::m_instance->PlaySound(kDoorSound);
}

void game::changeWroldData() {
    // Judged first, while the characters of the world she leaves have not been hidden yet.
    const bool earnedExit = inSubScene(11, 1) && everyRequestMet();
    clearCurWorldRocks();
    hideOtherWorld();
    changePlayerPos();
    if (inSubScene(9, 1)) bringDucksAlong(m_hitWaterDuck);
    returnFromBlack();
    engine::tweenColor(*player::m_instance->m_heroSprite, engine::kWhite, 0.4f);

    if (mapData::inMode(GameMode::changeLight))
        openArrivalDoors();
    else if (earnedExit)
        showDoors("door6", true);
    else if (inSubScene(0, 1))
        deactivateTagged("commonJhswitch");
}

void game::openArrivalDoors() {
    const Utils& state = *Utils::m_instance;
    if (state.m_mapId == 1 || state.m_mapId == 2) {
        showDoors(m_targetWroldDoorTag, state.m_finishCurLevel.at(state.m_curWorldId) != -1);
    } else if (state.m_curWorldId == 0 && sideExitsPassed()) {
        // With both side exits passed, she is placed a second time, now at "door4" instead of the
        // door she was heading for.
        m_targetWroldDoorTag = "door4";
        changePlayerPos();
    }
}

void game::returnFromBlack() {
    player::m_instance->setState(PlayState::idle);
    showColorBack(false, std::bind_front(&game::changeWorldEnd, this), kReturnDelay);
}

void game::changeWorldEnd() {
    m_changeWorld = m_sysAction = false;
    const bool inFirstWorld = Utils::m_instance->m_curWorldId == 0;
    // This mode ends here, without the drag lesson and the clock below.
    if (mapData::inMode(GameMode::changeLight)) {
        if (inFirstWorld && sideExitsPassed()) test();
        return;
    }
    awaitDragLesson();
    // Both hands must stand at exactly 0. The list run below moves m_cruSystemActionId on from 0,
    // so a later return to this world does not start it again.
    const bool clockIsSet = onLevel(3) && m_muniteRotateData == 0.f && m_hourRotateData == 0.f;
    if (clockIsSet && inFirstWorld && mapData::m_instance->m_cruSystemActionId == 0)
        mapData::m_instance->updateSystemAction(false);
}

void game::test() {
    int& hallExit = Utils::m_instance->m_finishCurLevel[0];
    // The slot goes from -1 to 0 on the first pass, which makes the action and the dropped prop
    // happen once.
    if (hallExit != -1) return;
    hallExit = 0;
    mapData::m_instance->updateSystemAction(false);
    mapData::m_instance->npcDropProp();
}

void game::changePlayerPos() {
    if (m_targetWroldDoorTag.empty() || !player::m_instance) return;
    Node& heroine = player::m_instance->node();
    // If several arrivals are in view, the last one wins. If none is, she goes to the position
    // already stored in m_changeWorldTargetPos. Her own depth is kept.
    for (const NodeRef& arrival : engine::findAllByTag(m_targetWroldDoorTag))
        if (Ctools::inWorld(arrival->position())) m_changeWorldTargetPos = {arrival->x(), arrival->y(), heroine.z()};
    heroine.setPosition(m_changeWorldTargetPos);
}

void game::clearCurWorldRocks() {
    for (const auto& stone : engine::componentsByTag<rock>(data::tag_rock)) stone->clear();
    if (onLevel(5, 23))
        for (const NodeRef& stone : engine::findAllByTag(data::tag_rock)) stone->destroy();
}

void game::changeNoteModeWroldData(int tarworldid) {
    // Stays set until changeWorldEnd. runBehindBlack reads it to learn that the picture will
    // return with the new world.
    m_sysAction = true;
    Utils::m_instance->m_curWorldId = tarworldid;
    // A scripted list may ask for this from behind a black screen, which must not blink.
    const Color cover = fadeSprite().color;
    fadeToBlack(kLeaveDelay, &game::fixData);
    fadeSprite().color = cover;
}

void game::fixData() {
    hideOtherWorld();
    // A world without a "heroPos" leaves her where she stood.
    if (const NodeRef marker = currentWorld() ? currentWorld()->find("heroPos") : NodeRef{})
        player::m_instance->node().setPosition({marker->x(), marker->y(), 0.f});
    if (onLevel(23)) clearCurWorldRocks();
    returnFromBlack();
}

void game::changePointModeWroldData() {
    m_changeWorld = m_sysAction = true;
    fadeToBlack(kLeaveDelay, &game::fixData_pointMode);
}

void game::fixData_pointMode() {
    constexpr int kLastPicture = 2;
    // Counted up before the pictures are chosen: tunes 1 and 2 show pictures 1 and 2, and tune 3
    // stays at 2.
    const int nextTune = ++mapData::m_instance->m_curMusicId;
    for (const auto& picture : engine::componentsByTag<Sprite>("bjlock"))
        picture->setSpriteId(std::min(nextTune, kLastPicture));
    for (const auto& line : engine::componentsByTag<lineid>("cinemaNpc_muji")) line->hideLine();
    returnFromBlack();
}

void game::rePlay() {
    m_sysAction = true;
    fadeToBlack(0.f, &game::reSetData);
}

void game::reSetData() {
    clearCurWorldRocks();
    for (const NodeRef& strip : stripsOf(*currentWorld())) {
        strip->setX(0.f);
        // After a long drag the whole ring lies that far from its strip's origin.
        for (const NodeRef& tile : strip->children())
            if (tile->get<linkMap>()) tile->setX(std::remainder(tile->x(), 2.f * data::kScreenW));
    }
    showColorBack(false, {}, 0.4f);
    // The picture starts to return before this second is over; m_resetMap and m_sysAction stay set
    // until then.
    sysActionEnd(1.f);
}

void game::sysActionEnd(float time) {
    m_resetMap = true;
    after(time, [this] { m_resetMap = m_sysAction = false; });
}

}  // namespace tamsel
