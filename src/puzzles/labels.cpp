/*
 * Binds the numbers on the music puzzles' objects to their field names, hides the point markers at
 * the start and fades the figure's strokes in when asked.
 */
#include "puzzles/labels.h"

#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/tween.h"

namespace tamsel {

void noteid::fields(Fields& field) { field("m_playNoteId", m_playNoteId); }

void mapnoteData::fields(Fields& field) {
    field("world1Data", world1Data);
    field("world2Data", world2Data);
    field("world3Data", world3Data);
}

void pointPosI::fields(Fields& field) { field("m_posId", m_posId); }

void pointPosI::start() {
    if (const Ref<Renderer> marker = node().get<Renderer>()) marker->visible = false;
}

void lineid::fields(Fields& field) { field("m_id", m_id); }

void lineid::showLine() {
    Sprite& stroke = *node().get<Sprite>();
    // The alpha drops to zero before the sprite is made visible, so the stroke fades in without a
    // flash.
    stroke.color = engine::kBlack.withAlpha(0.f);
    stroke.visible = true;
    engine::tweenColor(stroke, engine::kWhite, 0.3f);
}

void lineid::hideLine() { node().get<Sprite>()->visible = false; }

}  // namespace tamsel
