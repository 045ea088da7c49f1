/*
 * Starts the level's tune when the lever is hit, as a melody line in one sub-scene and as falling
 * drops elsewhere. A hit locks the controls through the system action flag, starts the tune and
 * then turns the lever's art and settles the sound.
 */
#include "puzzles/drop_lever.h"

#include "engine/animation.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/groups.h"
#include "mechanisms/uses.h"
#include "puzzles/drop_tune.h"
#include "puzzles/melody_line.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

bool playsMelodyLine() { return inSubScene(22, 2); }
bool tuneSilencesMusic() { return onLevel(20, 22); }

}  // namespace

void dropWaterModeSwitchLogic::step() {
    m_tip.step(*this, TipType::dropWaterModeSwitch,
               {.wanted = !game::m_instance->m_dropWaterEnd && !tuneAwaitsFollowUp(), .heedsCover = false});
}

void dropWaterModeSwitchLogic::OnHitEnter() {
    game& level = *game::m_instance;
    // The flag covers a tune that is still playing. The second test covers the time after a win,
    // when the flag may already be down.
    if (level.m_sysAction || tuneAwaitsFollowUp()) return;
    level.hideUi(true);
    // Raised before the tune starts, because the tune can give up within delayAction when a drop
    // slot is missing. Raised afterwards, the flag would belong to an attempt already over.
    level.m_sysAction = true;
    delayAction();

    m_isOpen = !m_isOpen;
    for (const NodeRef& lever : groupOf(node()))
        if (const Ref<Skeleton> art = puppetAt(*lever, "data/action"))
            art->setAnimationName(m_isOpen ? "open" : "close");

    m_tip.hide();
    audionlogic& audio = *audionlogic::m_instance;
    audio.StopSound_smallgame();
    if (tuneSilencesMusic()) audio.StopMusic();
    audio.PlaySound(kClickSound);
}

void dropWaterModeSwitchLogic::delayAction() {
    if (playsMelodyLine())
        MelodyLine::initMode_note_23_3();
    else
        DropTune::of(*mapData::m_instance).initMode_note();
}

}  // namespace tamsel
