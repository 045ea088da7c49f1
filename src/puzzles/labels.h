#pragma once

#include <array>

#include "shell/data.h"

// The numbers that a level writes on its objects for the music puzzles.

namespace tamsel {

/// The note, digit or book number that a tile or an object stands for.
class noteid final : public Component {
public:
    int m_playNoteId = 0;  ///< 0 is none.

    void fields(Fields& field) override;
};

/// Beside `mapData`, on the levels where a floor's height is its pitch: the note of each band of height, by sub-scene.
class mapnoteData final : public Component {
public:
    using Bands = std::array<int, 14>;

    Bands world1Data{}, world2Data{}, world3Data{};

    void fields(Fields& field) override;
};

/// A point on which the point mode may want a note block. It is not drawn.
class pointPosI final : public Component {
public:
    int m_posId = 0;

    void fields(Fields& field) override;
    void start() override;
};

/// A stroke of the point mode's figure, hidden until its tune is laid out.
class lineid final : public Component {
public:
    int m_id = 0;

    void showLine();
    void hideLine();

    void fields(Fields& field) override;
    void start() override { hideLine(); }
};

}  // namespace tamsel
