/*
 * Shows the splash pictures and the progress of scene loads. logo steps through its pictures on
 * timers and then opens "loading", which at once starts loading "main". gameLoading instead loads
 * the scene named in Utils' m_targetScene, which must be set before this screen starts. Both
 * loading screens read the engine's progress on each step until the new scene replaces them.
 */
#include "shell/loading_screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/camera.h"
#include "engine/fields.h"
#include "engine/label.h"
#include "engine/runtime.h"
#include "shell/current_level.h"
#include "shell/texts.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kFirstImageSeconds = 4.f, kImageSeconds = 2.f;
constexpr float kNoteSeconds = 2.f;
constexpr int kLoadingRow = 87;

/// A load reports less than the whole until the scene changes, so the figure runs `ahead` of it.
int shownPercent(float ahead) { return std::min(static_cast<int>(engine::sceneProgress() * 100.f * ahead), 100); }

// Holds only in a level's first sub-scene, so later ones load without the announcement.
bool opensMusicLevel() { return currentSubScene() == 0 && onMusicLevel(); }

}  // namespace

void logo::fields(Fields& field) {
    field("m_texture", m_texture);
    field("m_info", m_info);
    field("img", img);
    field("bgColors", bgColors);
}

void logo::changeLogo(float time) {
    after(time, [this] { showNextImage(); });
}

// With three pictures they appear at 0, 4 and 6 s, and the splash ends at 8 s. `img` needs at
// least one entry and `bgColors` one for each picture, since at() throws past the end.
void logo::showNextImage() {
    const std::size_t shown = m_logoIndex++;
    m_texture->setPicture(img.at(shown));
    if (m_logoIndex < img.size())
        changeLogo(shown == 0 ? kFirstImageSeconds : kImageSeconds);
    else
        toMenu(kImageSeconds);
    if (shown > 0) m_info->setActive(false);
    engine::mainCamera()->background = bgColors.at(shown);
}

void logo::toMenu(float time) {
    after(time, [] { engine::loadScene("loading"); });
}

void loading::fields(Fields& field) { field("loadtext", loadtext); }

void loading::start() {
    loadtext->text = "0%";
    engine::loadScene("main");
}

void loading::step() {
    // Half the progress shows as 60%, and the cap of 100 is reached at about 0.84.
    loadtext->text = fmt::format("{}\n{}%", cText::m_instance->getCinemaDataText(kLoadingRow), shownPercent(1.2f));
}

void gameLoading::fields(Fields& field) {
    field("loadtext", loadtext);
    field("m_noteAction", m_noteAction);
    field("m_chilun", m_chilun);
    field("m_log1", m_log1);
    field("m_log2", m_log2);
}

void gameLoading::start() {
    loadtext->text.clear();
    const bool toLevel = Utils::m_instance->m_targetScene == "game";
    m_log1->setActive(toLevel);
    m_log2->setActive(toLevel);

    const bool announcesMusic = toLevel && opensMusicLevel();
    m_noteAction->setActive(announcesMusic);
    m_chilun->setActive(!announcesMusic);
    // The wait gives the announcement its two seconds on screen before loading begins.
    if (announcesMusic)
        after(kNoteSeconds, [this] { loadScene(); });
    else
        loadScene();
}

void gameLoading::loadScene() {
    engine::loadScene(Utils::m_instance->m_targetScene);
    // Until this is set, step leaves the label blank, so no percentage shows during the
    // announcement.
    m_loading = true;
}

void gameLoading::step() {
    // Runs less far ahead than the title's screen: progress 0.5 shows as 56%, and 0.9 already as
    // 100%.
    if (m_loading) loadtext->text = fmt::format("{}%", shownPercent(1.12f));
}

}  // namespace tamsel
