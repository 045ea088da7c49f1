// What a tap on an NPC's bubble does, kind by kind.

#include <algorithm>
#include <utility>

#include "characters/npc.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/groups.h"
#include "mechanisms/platforms.h"
#include "mechanisms/switch_type.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kNoCutscene = -1;

// Cut-scenes.
constexpr int kAskedWithEmptyHands = 5;  // One more for each prop that she brings.
constexpr int kHenFirstDuckling = 27, kHenNextDuckling = 28, kHenWaits = 104;
constexpr int kEscapeExplained = 76, kEscapeOver = 77;
constexpr int kCaptainAsks = 106, kCaptainTrades = 109, kCaptainDone = 139;
constexpr int kOctopusIdles = 107, kOctopusGivesHat = 108, kOctopusTrades = 110, kOctopusWaits = 140;
constexpr int kAppleEaten = 117, kAppleWanted = 118;
constexpr int kRingsWantProps = 121, kRingsExplained = 122, kLaterRingsShut = 125, kLaterRingsExplained = 126;

void startScene(int cutscene) { Utils::m_instance->loadCinema(cutscene); }
// The id indexes the saved table through at(), so an id outside it, -1 included, throws.
bool seen(int cutscene) { return Utils::m_instance->m_saveCinmaState.at(static_cast<std::size_t>(cutscene)); }

bool songSilencesMusic() { return onLevel(20, 22); }
bool gameIsBehindDoors() { return onLevel(21); }
bool gameIsRings() { return onLevel(29); }
bool gameIsSham() { return onLevel(31); }
bool gameIsInChest() { return onLevel(8); }
bool storyCountsProps() { return onLevel(8); }
bool henAwaitsDucklings() { return onLevel(9); }

// Accepts a null owner or a missing child and then does nothing.
void reveal(const NodeRef& owner, std::string_view child) {
    if (const NodeRef part = owner ? owner->find(child) : NodeRef{}) part->setActive(true);
}

}  // namespace

// Kinds that break out of the switch get their outcome state after their use has run. The octopus
// and the captain return past that call, as they set her idle themselves before their scene
// starts.
void npclogic::OnHitEnter() {
    PlayState outcome = PlayState::idle;
    switch (m_type) {
        case NpcType::talk: break;
        case NpcType::playMusic: useSinger(); break;
        case NpcType::prop: useCollector(); break;
        case NpcType::toPlayGame: useMiniGame(); break;
        case NpcType::toPlayEscapeGame: useEscapeGame(); break;
        case NpcType::toPlayCinema: useStory(); break;
        case NpcType::samemap_muji: useHen(); break;
        case NpcType::scaleSmall_top:
        case NpcType::scaleSmall_bottom: useScaler(); break;
        case NpcType::pingjia:
            hideTip();
            game::m_instance->loadLayerPingjia();
            break;
        case NpcType::zhangyu: return useOctopus();
        case NpcType::chuanzhang: return useCaptain();
        case NpcType::pingguoguai: useAppleEater(); break;
        // A tap that delivers nothing leaves her in the unknow state instead of idle.
        case NpcType::pintu: outcome = useDelivery() ? PlayState::idle : PlayState::unknow; break;
    }
    player::m_instance->setState(outcome);
}

void npclogic::useSinger() {
    if (songSilencesMusic()) audionlogic::m_instance->StopMusic();
    // A cut-scene, if one is due, replaces the song for this tap.
    if (onMusicLevel() && tellSongStory()) return;
    if (hasSongLeft()) PlaySound();
}

// A cut-scene id in m_gameId goes first and is spent by the exchange, so it plays once. After that
// the current tune picks from m_playCinemaId. With {12, -1}, tune 0 starts scene 12, and tune 1
// returns false so that the song plays.
bool npclogic::tellSongStory() {
    if (m_gameId != kSpent && m_gameId != 0) {
        startSceneHere(std::exchange(m_gameId, kSpent));
        return true;
    }
    if (m_playCinemaId.empty()) return false;
    const auto tune = static_cast<std::size_t>(mapData::m_instance->m_curMusicId);
    // Past the end of the list the last entry is used. The result is then true even if that entry
    // is -1, so no song follows either.
    const bool pastLastTune = tune >= m_playCinemaId.size();
    const int cutscene = pastLastTune ? m_playCinemaId.back() : m_playCinemaId[tune];
    if (cutscene != kNoCutscene) startSceneHere(cutscene);
    return pastLastTune || cutscene != kNoCutscene;
}

// Takes one prop per tap, the first wanted one that she carries. If she carries none, it shows her
// the first prop still missing.
void npclogic::useCollector() {
    if (isfinish()) return;
    for (std::size_t index = 0; index < m_needPropKeyType.size(); ++index) {
        if (!carriesRequest(index)) continue;
        game::m_instance->delPropKey(m_needPropKeyType[index]);
        // All members of the group record the delivery, so the twin asks for the same remaining
        // props. The size test skips members with a shorter list.
        for (const Ref<npclogic>& member : group())
            if (index < member->m_finish.size()) member->m_finish[index] = true;
        return;
    }
    const auto missing =
        static_cast<std::size_t>(std::find(m_finish.begin(), m_finish.end(), false) - m_finish.begin());
    showPropTipAction = true;
    // The tip may close after this NPC is gone, so the callback tests its reference before using
    // it.
    const auto closed = [self = Ref<npclogic>(this)] {
        if (self) self->showTipOnComplete();
    };
    game::m_instance->addPropTip(node(), closed, m_needPropKeyType.at(missing));
}

void npclogic::useMiniGame() {
    constexpr float kDoorSeconds = 0.8f;
    game& level = *game::m_instance;
    turnHeroine();
    if (gameIsBehindDoors()) {
        // The system action is flagged before the doors start to move, and the game opens 0.8
        // seconds later.
        level.m_sysAction = true;
        level.showDoorAction_levelMap21(true);
        after(kDoorSeconds, [this] { game::m_instance->toPlayGame(m_gameId, node()); });
    } else if (gameIsRings() || gameIsSham()) {
        if (gameIsRings()) useRingPuzzle();
        player::m_instance->playAnimation(data::action_idle0);
    } else {
        level.toPlayGame(m_gameId, node());
        if (gameIsInChest()) playSceneSound("kaixiangzi");
    }
}

// The first sub-scene takes both props and unlocks the rings for the later ones through
// m_finishSmallGame1. Once that is set, each place plays its own explanation until it has been
// seen, and only then opens the game.
void npclogic::useRingPuzzle() {
    game& level = *game::m_instance;
    const bool first = currentSubScene() == 0;
    hideTip();
    if (level.m_finishSmallGame1) {
        const int explanation = first ? kRingsExplained : kLaterRingsExplained;
        if (seen(explanation))
            level.toPlayGame(m_gameId, node());
        else
            startScene(explanation);
    } else if (first && carriesRequest(0) && carriesRequest(1)) {
        level.m_finishSmallGame1 = true;
        startScene(kRingsExplained);
        level.delPropKey(m_needPropKeyType[0]);
        level.delPropKey(m_needPropKeyType[1]);
    } else {
        startScene(first ? kRingsWantProps : kLaterRingsShut);
    }
}

void npclogic::useEscapeGame() {
    constexpr int kEscapeBoard = 14;
    turnHeroine();
    // Once the game counter has reached the level's count there is nothing left to play, so the
    // closing scene runs instead.
    if (game::m_instance->m_curPlaySmallGameId >= mapData::m_instance->m_musicCount) {
        playSceneSound("duihua1");
        return startScene(kEscapeOver);
    }
    // The first tap finds an unspent id, spends it and plays the explanation. Later taps find -1
    // and open the board.
    if (std::exchange(m_gameId, kSpent) == kSpent)
        game::m_instance->toPlayEscapeGame(kEscapeBoard, node());
    else
        startScene(kEscapeExplained);
    playSceneSound("shengwushu");
}

void npclogic::useStory() {
    turnHeroine();
    // The scene depends on how many wanted props she carries: none gives scene 5, two give scene
    // 7. Nothing is taken from her, and the NPC stays enabled.
    if (storyCountsProps() && !m_needPropKeyType.empty()) {
        const auto brought = std::count_if(m_needPropKeyType.begin(), m_needPropKeyType.end(),
                                           [](propKeyType wanted) { return game::m_instance->carries(wanted); });
        return startSceneHere(kAskedWithEmptyHands + static_cast<int>(brought));
    }
    hideTip();
    if (storyIsScenery()) return startScene(m_gameId);
    if (m_cinemaPlayOnce)
        disableGroup();
    else if (hailsFromAfar())
        for (const Ref<npclogic>& member : group())
            member->m_tip.m_boxCollider2d = {data::m_showHitBoxColW, m_tip.m_boxCollider2d.y};
    startSceneHere(m_gameId);
}

void npclogic::useHen() {
    turnHeroine();
    if (!henAwaitsDucklings()) return;
    hideTip();
    const std::vector<NodeRef>& ducks = game::m_instance->m_hitWaterDuck;
    // A duckling counts only if it exists, is on screen and lies within a tile's width of the hen.
    const bool reunited = std::any_of(ducks.begin(), ducks.end(), [this](const NodeRef& duckling) {
        return duckling && onScreen(*duckling) &&
               Ctools::OnColliderHit(node().position(), duckling->position(), data::Tile_W);
    });
    if (!reunited) return startScene(kHenWaits);
    disableGroup();
    for (const Ref<npclogic>& member : group()) member->m_gameId = kSpent;
    // The counter is read before it is raised: the first reunion sees 0 and plays scene 27, later
    // ones play scene 28.
    startScene(mapData::m_instance->m_musicCount++ == 0 ? kHenFirstDuckling : kHenNextDuckling);
}

// Marks the whole group as spent. One spent member stands for all, so a repeated call stops at
// once.
void npclogic::enableMuji() {
    if (m_gameId == kSpent) return;
    for (const Ref<npclogic>& member : group()) member->m_gameId = kSpent;
}

// The side of the scaler picks the change, which goes to all the blocks in its group.
void npclogic::useScaler() {
    const switchType how =
        m_type == NpcType::scaleSmall_top ? switchType::scaleSmall_top : switchType::scaleSmall_bottom;
    for (const Ref<autoScaleRect>& block : groupOf<autoScaleRect>(node())) block->changeState(how);
}

// The trade runs through both NPCs, with the seen scenes as its memory: the captain asks (106),
// the octopus gives the hat (108), the captain trades (109), and the octopus trades (110). Until
// 109 is seen, the octopus idles, gives the hat or waits.
void npclogic::useOctopus() {
    turnHeroine();
    player::m_instance->setState(PlayState::idle);
    if (!seen(kCaptainTrades)) {
        if (!seen(kCaptainAsks)) return startScene(kOctopusIdles);
        return startScene(seen(kOctopusGivesHat) ? kOctopusWaits : kOctopusGivesHat);
    }
    game::m_instance->delPropKey(propKeyType::yachi);
    hideTip();
    startScene(kOctopusTrades);
    disableGroup();
    // The pose changes on each member of the group, so both copies look alike; members without
    // that puppet are passed over.
    for (const NodeRef& member : groupOf(node()))
        if (const Ref<Skeleton> body = puppetAt(*member, "data/icon")) body->playThenLoop("idle4", "idle3");
}

void npclogic::useCaptain() {
    turnHeroine();
    player::m_instance->setState(PlayState::idle);
    // The hat scene is the gate: before it the captain only asks, and after his own trade he only
    // plays the closing scene.
    if (!seen(kOctopusGivesHat)) return startScene(kCaptainAsks);
    if (seen(kCaptainTrades)) return startScene(kCaptainDone);
    game::m_instance->delPropKey(propKeyType::maozi);
    startScene(kCaptainTrades);
    hideTip();
    disableGroup();
    for (const NodeRef& member : groupOf(node()))
        if (const Ref<Skeleton> face = puppetAt(*member, "data/eye (2)")) face->setAnimationName("idle2");
}

void npclogic::useAppleEater() {
    hideTip();
    // An empty list of wanted props also ends here, as carriesRequest() checks the index first.
    if (!carriesRequest(0)) return startScene(kAppleWanted);
    game::m_instance->delPropKey(m_needPropKeyType[0]);
    disableGroup();
    startScene(kAppleEaten);
}

// The two level flags hold the progress. When both are set, the NPC is disabled and the ladder
// beside it appears.
bool npclogic::useDelivery() {
    game& level = *game::m_instance;
    hideTip();
    // Both calls run before their results are combined, so one tap can deliver both parts.
    const bool first = deliverPart(0, level.m_finishSmallGame1);
    const bool second = deliverPart(1, level.m_finishSmallGame2);
    if (!level.m_finishSmallGame1 || !level.m_finishSmallGame2) return first || second;
    setEnabled(false);
    reveal(node().parent(), "ladder");
    return true;
}

// The flag is passed by reference and belongs to the level. Part 0 reveals the child named "1",
// part 1 the child named "2".
bool npclogic::deliverPart(std::size_t part, bool& delivered) {
    if (delivered || !carriesRequest(part)) return false;
    game::m_instance->delPropKey(m_needPropKeyType[part]);
    delivered = true;
    reveal(node(), std::to_string(part + 1));
    return true;
}

bool npclogic::carriesRequest(std::size_t index) const {
    return index < m_needPropKeyType.size() && game::m_instance->carries(m_needPropKeyType[index]);
}

std::vector<Ref<npclogic>> npclogic::group() { return groupOf<npclogic>(node()); }

// Disables this NPC too, as the group includes it.
void npclogic::disableGroup() {
    for (const Ref<npclogic>& member : group()) member->setEnabled(false);
}

void npclogic::turnHeroine() const { player::m_instance->changeDir(node().x()); }

void npclogic::startSceneHere(int cutscene) const {
    Utils::m_instance->loadCinema_fixHeroState(cutscene, node().position());
}

}  // namespace tamsel
