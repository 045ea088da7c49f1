/*
 * Draws content into picture files without playing a level. showTemplates puts the templates into
 * the scene, lets the simulation tick and adds captions to the world's draw list; showFrames
 * leaves the scene out and draws each clip's poses straight onto a canvas, page by page. Both
 * place things with floorOfCell.
 */
#include "replay/previews.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>

#include "engine/camera.h"
#include "engine/renderer.h"
#include "engine/rig.h"
#include "platform/fonts.h"
#include "replay/simulation.h"

namespace tamsel {
namespace {

using engine::Affine;
using engine::Vec2;

constexpr engine::Color kPaper{0.64f, 0.72f, 0.58f}, kInk{0.23f, 0.16f, 0.16f};
constexpr engine::Font kCaptionFont{20.f};
constexpr int kFramesInStrip = 6, kStripsAcross = 2, kStripsDown = 5;

/// The floor point of cell `index` in a grid over the screen.
Vec2 floorOfCell(int index, int across, int down) {
    const Vec2 cell = engine::kScreenUnits / Vec2(across, down);
    // Cells run from the top left, row by row, while y grows upwards, so the row is turned over.
    // Of 4 across and 2 down, cell 5 is column 1 of the bottom row: its floor is 1.5 cells from
    // the left edge and 0.17 from the bottom. Taking off half the screen puts the origin in the
    // centre.
    return (Vec2(index % across, down - 1 - index / across) + Vec2(0.5f, 0.17f)) * cell - 0.5f * engine::kScreenUnits;
}

void caption(engine::Canvas& canvas, Vec2 floor, float width, std::string text) {
    // This leaves the canvas with the caption's colour and no transform, so whoever draws next
    // must call begin again.
    canvas.begin(engine::viewOf(0), {}, kInk.withAlpha(0.7f));
    canvas.worldLine(floor, floor + Vec2(width, 0.f), 0.015f, engine::kWhite, engine::kWhite);
    canvas.text(std::move(text), kCaptionFont, floor - Vec2(0.f, 0.25f));
}

}  // namespace

void showTemplates(Simulation& simulation, const std::vector<std::string>& paths, const std::string& file) {
    simulation.startServices();
    const int count = static_cast<int>(paths.size());
    // About twice as many across as down: 5 templates give 2 rows of 3, with one cell left empty.
    // `paths` must not be empty, or `down` is 0 and the division fails.
    const int down = static_cast<int>(std::ceil(std::sqrt(count / 2.0))), across = (count + down - 1) / down;
    for (int index = 0; index < count; ++index) {
        const engine::Template source = engine::loadTemplate(paths[index]);
        if (!source) throw engine::Error(fmt::format("there is no template \"{}\"", paths[index]));
        engine::instantiate(source, {count == 1 ? Vec2{} : floorOfCell(index, across, down), 0.f})
            .visit(true, [](engine::Node& node) {
                // Only renderers stay on. This comes before the first tick, so no behaviour gets
                // to move or change what is drawn.
                for (const auto& component : node.components())
                    if (!dynamic_cast<engine::Renderer*>(component.get())) component->setEnabled(false);
            });
    }
    simulation.tick(2);
    engine::DrawList list = simulation.world().draw(simulation.fonts());
    list.background = kPaper;
    engine::Canvas canvas(list, simulation.fonts());
    // A single template gets no caption. The line starts one unit left of the floor point and is
    // two long, so it is centred there.
    for (int index = 0; index < count && count > 1; ++index)
        caption(canvas, floorOfCell(index, across, down) - Vec2(1.f, 0.f), 2.f, paths[index]);
    simulation.shot(list, file);
}

void showFrames(Simulation& simulation, const std::string& rigPath, const std::string& file) {
    const engine::RigRef rig = engine::loadRig(rigPath);
    if (!rig) throw engine::Error(fmt::format("there is no rig \"{}\"", rigPath));
    constexpr int kAcross = kFramesInStrip * kStripsAcross;
    // Kept outside the page loop, so each page goes on where the last one stopped. A rig without
    // clips writes no file.
    auto clip = rig->clips.begin();
    for (int page = 1; clip != rig->clips.end(); ++page) {
        engine::DrawList list{kPaper, {}};
        engine::Canvas canvas(list, simulation.fonts());
        // A page holds 10 strips, so 23 clips take three pages.
        for (int strip = 0; strip < kStripsAcross * kStripsDown && clip != rig->clips.end(); ++strip, ++clip) {
            // The grid is 12 cells across, two strips to a row: strip 3 starts at cell 18, halfway
            // along the second row.
            const int first = strip * kFramesInStrip;
            caption(canvas, floorOfCell(first, kAcross, kStripsDown) - Vec2(0.6f, 0.f), 9.2f, clip->first);
            for (int frame = 0; frame < kFramesInStrip; ++frame) {
                canvas.begin(engine::viewOf(0),
                             Affine::of(floorOfCell(first + frame, kAcross, kStripsDown), {}, Vec2(1.f)),
                             engine::kWhite);
                // Dividing by one less than the number of frames puts the first at 0 and the last
                // at the clip's full length: a clip of 1 second is drawn at 0, 0.2, 0.4, 0.6, 0.8
                // and 1.
                engine::drawRig(*rig, &clip->second,
                                clip->second.length * static_cast<float>(frame) / (kFramesInStrip - 1), canvas);
            }
        }
        simulation.shot(
            list, page == 1 ? file
                            : fmt::format("{}-{}.png", std::filesystem::path(file).replace_extension().string(), page));
    }
}

}  // namespace tamsel
