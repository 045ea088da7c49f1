#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/data.h"

namespace tamsel {

class cinemaScene;

/// The state that outlives every scene: where the player is, the saved progress, and the services built on them.
class Utils final : public Component {
public:
    static inline Ref<Utils> m_instance;

    // Position in the game.
    int m_cruPlayLevel = -1;  ///< -1 until one is chosen.
    int m_mapId = 0;          ///< The sub-scene.
    int m_curWorldId = 0;     ///< The world variant within it.
    int m_lastWorldId = 0;    ///< The sub-scene left by the last world change.
    int m_curPlayLevelPage = 0;

    // Progress, which `saveData` keeps.
    std::array<bool, data::maxRewardCount> m_saveRewardData{};
    int m_saveMaxLevel = 0;     ///< The furthest level. The host reports it at login.
    int m_saveLastSceneID = 0;  ///< The sub-scene reached within it.
    int m_saveTeachTip = 0;
    int m_curLanguageId = -1;  ///< -1 follows the system.

    bool m_soundEnabled = true;
    bool m_musicEnabled = true;
    std::vector<SoundClip> m_musicClip;  ///< The numbered sounds.

    bool m_cinemaState = false;                ///< A cut-scene is running.
    std::array<bool, 160> m_saveCinmaState{};  ///< Seen in this run, by cut-scene id.
    bool m_showSleepAction = false;            ///< The heroine starts the level asleep.
    bool m_sceneActorSTimePause = false;       ///< Background actors are frozen.
    bool m_rePlayGame = false;                 ///< The heroine died, and the level is about to be replayed.
    bool m_rePlayCurLevel = false;             ///< The level was restarted, so its opening is skipped.
    float m_toGetPropCurPos = 0.f;
    bool m_cinemaMoveMap_level1_2 = false;

    // What a level keeps while it reloads its sub-scenes.
    std::array<int, 4> m_finishCurLevel{-1, -1, -1, -1};  ///< Exit doors passed.
    std::array<bool, 2> m_openDoors{};                    ///< The colour-light doors.
    std::array<int, 5> m_colorId{};                       ///< The lamps' colours.

    // The small map's or the open jigsaw's board, in cells; the jigsaw's in world units too.
    int m_smallMapW = 0, m_smallMapH = 0;
    float m_smallGameMapScreenW = 0.f, m_smallGameMapScreenH = 0.f;
    float m_singleRectW = 0.f;  ///< A jigsaw's cell.
    int m_smallGameSortCount = 0;

    /// The size of the visible world. The screen is letterboxed, so it is the same in every window.
    static constexpr float m_WorldXCam = engine::kScreenUnits.x, m_WorldYCam = engine::kScreenUnits.y;

    std::string m_targetScene;  ///< What the loading screen loads.

    // saving.cpp

    /// Writes the progress to disk, and tells the player when that fails.
    void saveData();
    void loadData();
    static bool haveData();
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
    /// A word that is not "True", in any case, reads as false.
    static std::vector<bool> GetBoolArray(std::string_view key);
    static void SetIntArray(std::string_view key, const std::vector<int>& intArray);
    /// None when the key is missing. Entries that are no numbers are skipped.
    static std::optional<std::vector<int>> GetIntArray(std::string_view key);

    // gift_saving.cpp

    static constexpr std::array simpleIds{1, 2, 3, 4, 5};  ///< The stickers.
    static constexpr std::array detailIds{1, 2, 3, 4};     ///< The pictures.
    static std::span<const int> getSimpleIds() { return simpleIds; }
    static std::span<const int> getDetailIds() { return detailIds; }
    static std::optional<std::vector<int>> getSimpleGiftGotArray();
    static std::optional<std::vector<int>> getDetailGiftGotArray();
    static void flushSimpleGiftGotId(int id);
    static void flushDetailGiftGotId(int id);
    static bool checkHasGotAllSimpleGift();
    static bool checkHasGotAllDetailGift();
    static bool checkHasGotAllGift() { return checkHasGotAllSimpleGift() && checkHasGotAllDetailGift(); }
    /// Whether the file is now in the player's pictures.
    [[nodiscard]] static bool savePNGAndGif(std::string_view fileName, std::string_view bytes);

    // utils.cpp

    /// Both remember their answer, an empty one too, until the next change of scene.
    Template load(std::string_view name);
    SoundClip loadObject(std::string_view name);

    /// "level" and "game" are reached through the loading screen.
    void LoadLevelAsync(std::string_view targetScene);
    void LoadLevelAsyncLevel(std::string_view targetScene);

    /// Opens a popup under `source`, in front of those already open.
    Node& loadTipLayer(std::string_view path, Node& source);
    void exitOrderLayer() { m_orderInLayer += layerOffset; }
    void reSetOrderLayer() { m_orderInLayer = 0; }
    /// Opens "layer/<layername>" under this object, so it stays across scenes until it is destroyed.
    Node& loadLayer(std::string_view layername);
    static void clear(Node& obj);

    /// Refused, silently, while another cut-scene runs or a popup is open.
    void loadCinema(int cinemaid);
    /// The same, with the heroine at talking distance from `targetPos` and facing it.
    void loadCinema_fixHeroState(int cinemaid, Vec3 targetPos);

    /// Settles `m_curLanguageId`.
    void changeCurLange();
    /// An empty link opens nothing.
    static void openUrl(std::string_view url);

    /// Analytics hooks. They record nothing.
    void AFevent_evaluate(std::string_view /*eventid*/, int /*mcurLevelid*/) {}
    void delayGAEvent(std::string_view /*eventid*/) {}

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    static constexpr int layerOffset = 5;  ///< Depth between two popups.

    class CinemaWatch;

    static void writeStore();
    static void addGiftId(std::string_view key, int id);
    void beginSceneSwitch(std::string_view targetScene);
    bool refusesCinema(int cinemaid) const;
    void launchCinema(const std::function<void(cinemaScene&)>& begin);

    std::map<std::string, Template, std::less<>> m_dict_gameObj;
    std::map<std::string, SoundClip, std::less<>> m_dict_object;
    std::uint64_t m_cinemaOverlay = 0;  ///< The serial number of the overlay launched last.
    int m_orderInLayer = 0;
    int m_sortOrder = 0;  ///< Brings `loadLayer`'s layers nearer.
};

}  // namespace tamsel
