/*
 * Plays the collapse of one tower row. toppleTowerRow() looks up the strip and then starts the
 * figures, the falling row, its rider, the splashes, a guard and the shake side by side, returning
 * before the row has landed. m_sysAction is the lock in between: it is set here and released by
 * rowLanded() at the end of the row's tween.
 */
#include "puzzles/tower.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "mechanisms/bystanders.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"

namespace tamsel {
namespace {

constexpr int kFirstRow = 6;  ///< The strip that stage 0 brings down; each later stage takes the one before.
constexpr float kFallenRowY = -4.62f;
constexpr float kFallDelay = 0.5f;

void crumbleStoneFigures(int stage) {
    // Stage 0 plays "idle2", stage 1 "idle3" and so on; figures without an "action" puppet are
    // passed over.
    for (const NodeRef& figure : engine::findAllByTag("cinemaNpc_shitouguai"))
        if (const Ref<Skeleton> art = puppetAt(*figure, "action")) art->play(fmt::format("idle{}", stage + 2), true);
}

void rowLanded() {
    game::m_instance->m_sysAction = false;
    for (const auto& queen : engine::componentsByTag<nvwang>("cinemaNpc_nvwang")) queen->m_actionName = "fennu";
}

/// A guard reels at the first of his two stages, and falls at the second or at the level's last.
void changeMeiHuaJAction(int id, std::string_view tag) {
    // Odd stages are a guard's second. With a count of 5, stage 4 is even but also the last, so
    // that guard falls without having reeled.
    const bool falls = id % 2 == 1 || id >= mapData::m_instance->m_musicCount - 1;
    for (const Ref<Skeleton>& guard : engine::componentsByTag<Skeleton>(tag)) {
        if (falls)
            guard->playThenLoop("faint", "daodi2");
        else
            guard->setAnimationName("faint1");
    }
}

void layermapUpMoveAction(float time, int iddata) {
    // Stages 0 and 1 belong to guard 1, stages 2 and 3 to guard 2, and all later ones to guard 3.
    const int guard = std::min(iddata / 2, 2) + 1;
    game::m_instance->after(time, [=] { changeMeiHuaJAction(iddata, fmt::format("sysaction_movephy{}", guard)); });
}

}  // namespace

bool toppleTowerRow(int stage) {
    // Stage 2 looks for strip 4. The check comes before anything is started, so a failure leaves
    // no lock behind.
    const NodeRef row = findStrip(kFirstRow - stage);
    if (!row) {
        engine::logError(fmt::format("escape stage {} has no tower row \"map{}\"", stage, kFirstRow - stage));
        return false;
    }
    game& host = *game::m_instance;
    const float seconds = 1.f + 0.1f * static_cast<float>(stage);

    crumbleStoneFigures(stage);
    engine::tween(*row).moveY(kFallenRowY, seconds).delay(kFallDelay).then(&host, rowLanded);
    if (const NodeRef rider = engine::findByTag("switch5"))
        engine::tween(*rider).moveY(rider->y() - data::Tile_W, seconds).delay(kFallDelay);
    for (const Ref<Skeleton>& splash : engine::componentsByTag<Skeleton>(data::tag_water))
        splash->playThenLoop("1", "0");
    layermapUpMoveAction(kFallDelay, stage);
    host.showDelaytShake(kFallDelay, seconds);
    host.m_sysAction = true;
    audionlogic::m_instance->PlaySceneSound("daota");
    return true;
}

}  // namespace tamsel
