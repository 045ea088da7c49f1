/*
 * Plays the row of notes in view as a melody and compares it with the level's tune. The whole
 * attempt is laid out on timers at the start, and the verdict is known before the first note
 * sounds; the timers only present it. The line object that is spawned for the attempt carries both
 * the drawn points and the timing, and goes when the attempt ends. Meanwhile the looping of the
 * small-game sound is switched off, and its earlier setting is put back at the end or when the
 * object is destroyed.
 */
#include "puzzles/melody_line.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/sound.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "puzzles/labels.h"
#include "puzzles/pieces.h"
#include "shell/audio.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kBeatSeconds = 0.55f;
constexpr float kLingerSeconds = 1.f, kVerdictSeconds = 0.6f;
constexpr float kHighlightSeconds = 2.f;
constexpr int kHighlightSprite = 156;
constexpr int kFinaleMusic = 26;
constexpr float kLineZ = -20.f;

int hundredths(float length) { return static_cast<int>(length * 100.f); }
int pitchOf(const NodeRef& note) { return note->get<noteid>()->m_playNoteId; }
int spriteOf(const NodeRef& note) { return note->get<Sprite>()->spriteId(); }

/// The highest note in view of each column that has one, from left to right.
std::vector<NodeRef> notesInView(float columnWidth) {
    // The map keeps its keys sorted, which gives the order from left to right. A column gets an
    // entry only after its note has passed the view test, so no empty reference reaches the list.
    std::map<int, NodeRef> highest;
    for (const Ref<noteid>& label : engine::componentsByTag<noteid>(data::tag_note)) {
        Node& note = label->node();
        if (!Ctools::inWorld(note.position())) continue;
        NodeRef& held = highest[hundredths(note.x() + data::kHalfScreenW) / hundredths(columnWidth)];
        if (!held || note.y() > held->y()) held = note;
    }
    std::vector<NodeRef> notes;
    notes.reserve(highest.size());
    for (const auto& column : highest) notes.push_back(column.second);
    return notes;
}

}  // namespace

void DrawLine::fields(Fields& field) { field("line", line); }

void DrawLine::addPoint(Vec2 curPointPos) { line->points.push_back(curPointPos); }

void MelodyLine::initMode_note_23_3() {
    const mapData& map = *mapData::m_instance;
    const float columnWidth = map.snapWidth();
    // A width under 0.01 is cut to zero, by which notesInView would divide.
    if (hundredths(columnWidth) <= 0) return abandonAttempt("the melody line needs a snap width for its columns");
    const std::vector<NodeRef> notes = notesInView(columnWidth);
    // The tune is indexed by beat, so there may not be more notes than it holds, and the line
    // needs a first note to start from.
    if (notes.empty() || notes.size() > map.m_musicData_3.size())
        return abandonAttempt(
            fmt::format("{} notes in view do not fit a tune of {}", notes.size(), map.m_musicData_3.size()));

    Node& line = spawnAt("line", {Vec2(notes.front()->position()), kLineZ}, *game::m_instance->layer_window);
    line.add<MelodyLine>().play(notes, columnWidth);
}

void MelodyLine::play(const std::vector<NodeRef>& notes, float columnWidth) {
    m_ambienceLooped = std::exchange(audionlogic::m_instance->m_audio_smallgame->loop, false);
    const Vec2 halfColumn(columnWidth * 0.5f, 0.f);
    bool allRight = true;
    for (std::size_t beat = 0; beat < notes.size(); ++beat) {
        const float time = static_cast<float>(beat) * kBeatSeconds;
        const NodeRef& note = notes[beat];
        const NodeRef previous = beat > 0 ? notes[beat - 1] : NodeRef{};
        // Two extra points turn the join into a step. With columns 2 wide, notes at (0, 1) and (2,
        // 3) give (0, 1), (1, 1), (1, 3), (2, 3). All three points of a beat are due at the same
        // time, so the order of these calls matters.
        if (previous) {
            showLine(time, Vec2(previous->position()) + halfColumn);
            showLine(time, Vec2(note->position()) - halfColumn);
        }
        showLine(time, note->position());

        // A neighbour with the same pitch and the same sprite counts as one held note: it is not
        // sounded again, but it is still drawn and judged.
        const bool tied = previous && pitchOf(previous) == pitchOf(note) && spriteOf(previous) == spriteOf(note);
        if (!tied) delayPlaySoundEff(time, pitchOf(note));
        if (pitchOf(note) == mapData::m_instance->m_musicData_3[beat])
            showLineEff(time, note);
        else
            allRight = false;
    }
    // With eight notes the last sounds at 3.85 seconds, the line vanishes at 5.4 and the verdict
    // comes at 6. A highlight on the last note ends at 5.85, so the sprites are back before finish
    // destroys this node. Keep that order when changing the times.
    const float vanishes = static_cast<float>(notes.size()) * kBeatSeconds + kLingerSeconds;
    after(vanishes, [this] { node().get<DrawLine>()->line->visible = false; });
    after(vanishes + kVerdictSeconds, [this, allRight] { finish(allRight); });
}

void MelodyLine::delayPlaySoundEff(float time, int soundit) {
    after(time, [soundit] { audionlogic::m_instance->PlaySceneSound(fmt::format("{}vnew", soundit)); });
}

void MelodyLine::showLine(float time, Vec2 pos) {
    after(time, [this, pos] { node().get<DrawLine>()->addPoint(pos); });
}

void MelodyLine::showLineEff(float time, const NodeRef& curPoint) {
    after(time, [this, curPoint] {
        // The sprite is read before the next line replaces it; the other way round, the highlight
        // would be put back as the note's own picture.
        changeImageId(kHighlightSeconds, curPoint, spriteOf(curPoint));
        curPoint->get<Sprite>()->setSpriteId(kHighlightSprite);
    });
}

void MelodyLine::changeImageId(float time, const NodeRef& curPoint, int id) {
    after(time, [curPoint, id] { curPoint->get<Sprite>()->setSpriteId(id); });
}

void MelodyLine::finish(bool allRight) {
    node().destroy();
    // Put back here and not left to destroyed(), so that the setting stands before the ambience
    // resumes.
    restoreAmbienceLoop();
    audionlogic::m_instance->StopSound_smallgame();
    resumeAmbience();
    // A wrong attempt ends here with the controls returned, while a right one goes on to the
    // finale.
    if (!allRight) return giveControlsBack();
    audionlogic::m_instance->PlayMusic(kFinaleMusic);
    mapData::m_instance->updateSystemAction(true);
    game::m_instance->m_dropWaterEnd = true;
}

void MelodyLine::restoreAmbienceLoop() const {
    const Ref<audionlogic> audio = audionlogic::m_instance;
    // This also runs from destroyed(), when the audio may already have gone.
    if (audio && audio->m_audio_smallgame) audio->m_audio_smallgame->loop = m_ambienceLooped;
}

}  // namespace tamsel
