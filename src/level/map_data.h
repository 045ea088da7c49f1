#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/data.h"

namespace engine {
class WaterSurface;
}

namespace tamsel {

/// What the designer set for a sub-scene, on the root of its asset, and the modes that act on the whole map.
class mapData final : public Component {
public:
    static constexpr float kNoSnap = -1.f;

    /// Set only after the level controller's start-up has returned.
    static inline Ref<mapData> m_instance;

    GameMode m_curGameMode = GameMode::common;
    float m_playerAutoMoveDist = 3.84f;
    float m_TileOffset_W = data::Tile_W;
    std::vector<float> m_tileOffsetList_W{kNoSnap, kNoSnap, kNoSnap};  ///< Snap widths by sub-scene.
    std::vector<NodeRef> m_enemyList;                                  ///< Characters that get a mirror twin.
    std::vector<NodeRef> m_nailList;
    std::vector<NodeRef> m_nailLockLayerMapList;  ///< Strips that cannot be dragged.
    std::vector<std::string> m_pintuTagName;
    std::vector<Ref<engine::WaterSurface>> water;  ///< By world.

    // Four scripted lists, each of steps, the tags they act on and their values.
    int m_cruSystemActionId = 0;  ///< The next one to run.
    bool m_systemAction_hideDoors = false;
    std::vector<ActionType> m_systemActionList, m_system_2_ActionList, m_system_3_ActionList, m_system_4_ActionList;
    std::vector<std::string> m_systemActionTag, m_system_2_ActionTag, m_system_3_ActionTag, m_system_4_ActionTag;
    std::vector<float> m_systemActionValue, m_system_2_ActionValue, m_system_3_ActionValue, m_system_4_ActionValue;

    // The strips that the heroine's walk moves, by sub-scene. True moves a strip against her.
    std::vector<NodeRef> mode_linkMapS, mode_linkMapS_world2, mode_linkMapS_world3;
    std::vector<bool> linkMapModeSameDir, linkMapModeSameDir_world2, linkMapModeSameDir_world3;

    // The note modes.
    std::vector<int> m_musicData_1, m_musicData_2, m_musicData_3, m_musicData_4;
    int m_musicCount = 0;  ///< Tunes; also escape stages, and half-steps of growth for each tile dragged.
    int m_curMusicId = 0;
    int m_noteRockPosId = 0, m_curPlayNoteRockCount = 0;
    int m_curPosid = 0;  ///< The next marker of the arrow program.

    void fields(Fields& field) override;
    void start() override;

    /// There is a map, and it is in that mode.
    static bool inMode(GameMode mode) { return m_instance && m_instance->m_curGameMode == mode; }
    /// Of the current sub-scene; kNoSnap when none was given.
    float snapWidth() const;

    // system_actions.cpp
    void updateSystemAction(bool showColorBack);
    void npcDropProp() { delayDropProp(propKeyType::prop6); }

    // arrow_program.cpp
    void initMode_arrow();

    // linked_strips.cpp. `deltamove.x` is in pixels.
    void linkMapMode_changeCurMapPos(Vec2 deltamove, const std::vector<NodeRef>& maplist,
                                     const std::vector<bool>& dirarray);

    // colour_lamps.cpp
    void changLightPos();
    void dragMoveEnd_changLightMode();

    // The note modes: src/puzzles/.
    void initMode_noteBall();
    void initPointMode();
    void musicModeWin();

private:
    void initData();
    void systemActionFields(Fields& field);
    void systemActionEnd();
    void runBehindBlack();
    void delayDropProp(propKeyType propType);
    void toMove(float time);
    void changeActionOncomplete();
};

}  // namespace tamsel
