/*
 * Runs the scene shown before a level and animates numbers in labels. winaction::start takes the
 * current level, which is already the one about to be played, builds its chapter's scenery, fills
 * in the texts and emblems, and sets the hero walking. The sound started there runs until the
 * story has been typed out or the player goes on. dataAction works apart from this and writes a
 * tweened value into its own node's label.
 */
#include "shell/interlude.h"

#include <fmt/core.h>

#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/tween.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/texts.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr int kMusic = 15;
constexpr int kFirstStopSprite = 70;
// The stop of level n uses sprite 70 + n.
constexpr int kPathPoints = 7;
constexpr float kMarchDelay = 1.f, kStrideSeconds = 0.5f, kPulseSeconds = 0.5f;
constexpr float kBackdropZ = 10.f, kSceneryZ = 8.f, kCloudsZ = -2.f;

}  // namespace

void winaction::fields(Fields& field) {
    field("layer_map", layer_map);
    field("m_eff", m_eff);
}

void winaction::start() {
    makeScenery(currentLevel() / data::kLevelsPerChapter);
    setUpButtons();
    describe(currentLevel());
    march();
    audionlogic::m_instance->PlaySceneMusic(kMusic);
    audionlogic::m_instance->PlaySound_smallgame("xiezi");
}

// The backdrop and the figures depend on the chapter, for example "layer/actionback1" and
// "layer/win1"; the clouds are shared by all chapters. The last two prefabs must carry a Skeleton,
// as their opening animation is played at once.
void winaction::makeScenery(int chapter) {
    const auto make = [&](std::string_view path, float z) -> Node& {
        return engine::instantiate(Utils::m_instance->load(path), {0.f, 0.f, z}, layer_map);
    };
    make(fmt::format("layer/actionback{}", chapter), kBackdropZ);
    playOpening(*make(fmt::format("layer/win{}", chapter), kSceneryZ).get<Skeleton>());
    playOpening(*make("layer/could", kCloudsZ).get<Skeleton>());
}

void winaction::setUpButtons() {
    Node& onward = layer_map->at("btn_continue");
    buttonOf(onward).onPress.connect(this, [this](Node& /*button*/) { iapToGame(); });
    engine::tween(onward).scale({1.1f, 1.1f, 1.f}, kPulseSeconds).ease(Ease::linear).yoyo();
    layer_map->at("btn_back").setActive(false);
}

// `levelId` is the level ahead, and the one just left is `levelId - 1`. For 5, the road runs from
// sprite 74 to sprite 75, and the title, info and emblem are those of level 5.
void winaction::describe(int levelId) {
    const auto showRow = [&](std::string_view label, int row) {
        setText(layer_map->at(label), cText::m_instance->getChapterDataText(row));
    };
    setSprite(layer_map->at("icon"), levelEmblem(levelId));
    showRow("title/bar/text", levelId);
    showRow("info/bar/text", cText::m_fonid_levelchapterInfo + levelId);

    setText(layer_map->at("curlevel"), levelNumber(levelId - 1));
    setSprite(layer_map->at("list/start"), kFirstStopSprite + levelId - 1);
    showRow("curlevelname/bar/text", cText::m_fonid_levelName + levelId - 1);

    setText(layer_map->at("nextlevel"), levelNumber(levelId));
    setSprite(layer_map->at("list/end"), kFirstStopSprite + levelId);
    showRow("nextlevelname/bar/text", cText::m_fonid_levelName + levelId);
}

void winaction::march() {
    Node& path = layer_map->at("list");
    for (int point = 0; point < kPathPoints; ++point)
        engine::tween(path.at("hero"))
            .move(path.at(fmt::format("pos{}", point)).position(), kStrideSeconds)
            .ease(Ease::linear)
            .delay(kMarchDelay + kStrideSeconds * static_cast<float>(point));
}

void winaction::step() {
    // Asked again on every step, so the stop is repeated for as long as the scene stays after the
    // typing ends.
    if (m_eff->isFinish()) audionlogic::m_instance->StopSound_smallgame();
}

void winaction::iapToGame() {
    Utils::m_instance->LoadLevelAsync("game");
    audionlogic& audio = *audionlogic::m_instance;
    // Sound and music are stopped before the button's click is played, so that these calls do not
    // cut it off. The typing sound has a stop of its own, needed here when the player leaves
    // before the text is complete.
    audio.StopSound();
    audio.StopMusic();
    playButtonSound();
    audio.StopSound_smallgame();
}

void dataAction::initAction(float cur, float next, float time, std::string offset, float delaytime) {
    // Kept in a member because the tween's callback runs long after this call has returned. The
    // value is cut to a whole number: with the prefix "x", 12.7 shows as "x12".
    sss = std::move(offset);
    engine::tweenValue(*this, cur, next, time, [this](float value) {
        setText(node(), fmt::format("{}{}", sss, static_cast<int>(value)));
    }).delay(delaytime);
}

// With "50" as `offset`, 12.7 shows as "12/50".
void dataAction::initAction_(float cur, float next, float time, std::string offset, float delaytime) {
    sss = std::move(offset);
    engine::tweenValue(*this, cur, next, time, [this](float value) {
        setText(node(), fmt::format("{}/{}", static_cast<int>(value), sss));
    }).delay(delaytime);
}

}  // namespace tamsel
