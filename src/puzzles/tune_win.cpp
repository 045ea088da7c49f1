// What follows a tune that the drops have played right.

#include "engine/animation.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "puzzles/drop_tune.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr int kLastSubScene = 2;

/// The music that answers the tune of this sub-scene.
void playAnswer() {
    const auto bySubScene = [](int first, int middle, int last) {
        // On level 20, sub-scene 0 plays 49, sub-scene 2 plays 51 and any other 50.
        return currentSubScene() == 0 ? first : currentSubScene() == kLastSubScene ? last : middle;
    };
    if (onLevel(20)) audionlogic::m_instance->PlayMusic(bySubScene(49, 50, 51));
    if (onLevel(22)) audionlogic::m_instance->PlayMusic(bySubScene(55, 25, 26));
}

void playMusicModeSuccess_2022(mapData& map, float time) {
    map.after(time, [] {
        playAnswer();
        // Reached only before the last sub-scene: 0 leads to world 1, the rest to world 2.
        game::m_instance->toChangeWorld(currentSubScene() == 0 ? 1 : 2);
    });
}

void finishLastTune(mapData& map) {
    playAnswer();
    // Unlike the other two endings this one runs at once, and it leads to no further world.
    map.updateSystemAction(true);
    game& level = *game::m_instance;
    level.m_dropWaterEnd = level.m_endSceneSoundPlay = true;
    level.m_sysAction = false;
    audionlogic::m_instance->StopSound_smallgame();
}

void playMusicModeSuccess_1718(mapData& map, float time) {
    map.after(time, [&map] {
        // On level 17, tunes 0 and 1 stay in the sub-scene and count up, while from tune 2 on the
        // win changes the world. Other levels that come here always count up.
        const bool leadsToNextSubScene = onLevel(17) && map.m_curMusicId > 1;
        if (leadsToNextSubScene) {
            audionlogic::m_instance->PlaySceneMusic("LittleStarNew");
            audionlogic::m_instance->StopSound_smallgame();
            game::m_instance->toChangeWorld(1);
        } else {
            // Runs before the increment, so m_curMusicId still names the tune just won.
            map.updateSystemAction(true);
            ++map.m_curMusicId;
        }
    });
}

void spinDancers() {
    for (const NodeRef& dancer : engine::findAllByTag("cinemaNpc_baleiwu"))
        if (const Ref<Skeleton> art = dancer->getInChildren<Skeleton>()) art->playThenLoop("zhuan", "idle");
}

}  // namespace

void mapData::musicModeWin() {
    if (!heightIsPitch()) {
        playMusicModeSuccess_1718(*this, 2.f);
        // The dancers start at once, while the step to the next tune waits its two seconds.
        spinDancers();
    } else if (currentSubScene() == kLastSubScene) {
        finishLastTune(*this);
    } else {
        playMusicModeSuccess_2022(*this, 1.f);
    }
}

}  // namespace tamsel
