#pragma once

#include <optional>
#include <vector>

#include "shell/vocabulary.h"

namespace tamsel {

class mapData;

/// The tune played by falling water. Unseen drops first find the floor under each slot; then one drop after another
/// falls and sounds the note of its floor, and the whole is compared with the level's tune.
class DropTune final : public Component {
public:
    /// The one beside the map's configuration, added at first need.
    static DropTune& of(mapData& map);

    /// Begins an attempt. The caller has locked input.
    void initMode_note();
    /// The measuring drop of a slot has met a road.
    void measured(int slot, float height, const Node& road);
    /// A measuring drop has met none, which makes the attempt wrong.
    void missed();
    /// What follows a right tune has begun, so the lever may be used again.
    void followedUp() { m_awaitsFollowUp = false; }
    bool awaitsFollowUp() const { return m_awaitsFollowUp; }

private:
    void chooseTune();
    bool allMeasured() const;
    /// Measures the floors, or plays the tune once that is done.
    void updateMode_note();
    void releaseMeasuringDrops();
    void endMeasuring();
    bool resetNodeId();
    void addDropWater();
    void waterDropEnd();
    void soundTile(const Node& tile);
    void judge();
    Node& slot(int number) const;
    Node& makeDrop(std::string_view path, int number) const;

    NodeRef m_slots;
    std::vector<int> m_musicData;
    std::vector<std::optional<float>> m_noteOffsetHPos;  ///< By slot: where its water lands, once measured,
    std::vector<NodeRef> m_noteHitObj;                   ///< and on which tile.
    int m_maxDropNoteCount = 0;                          ///< Slots.
    int m_index = 0;                                     ///< The slot whose drop is falling.
    bool m_errorNote = false;
    bool m_awaitsFollowUp = false;  ///< A right tune was heard, and its list and cut-scene are yet to come.
};

/// The unseen drop that measures how far a slot's water falls.
class dropwater final : public Component {
public:
    void init(DropTune& tune, int slot);
    void step() override;

private:
    Ref<DropTune> m_tune;
    int m_slot = 0;
};

/// On these levels each sub-scene has its own tune, and a floor's height gives its note.
bool heightIsPitch();

/// The note that water landing on the tile sounds: its own, or, where height is pitch, the one that the band of its
/// floor gives. 0 for a tile without a note, none when its floor lies outside the bands.
std::optional<int> noteOfTile(const Node& tile);

/// The level's tune was played right, and what follows it has not begun yet.
bool tuneAwaitsFollowUp();

}  // namespace tamsel
