#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tamsel {

/// The event codes of a script. One that is not `isLive` is one byte long and does nothing.
enum class CinemaEventConstant : std::uint8_t {
    EVENT_TALK = 0,
    EVENT_ACTOR = 1,
    EVENT_IMAGE_ENTIRE = 2,
    EVENT_IMAGE_MODULE = 3,
    EVENT_TEXT_OBJECT = 4,
    EVENT_EFFECT = 5,
    EVENT_RECT = 6,
    EVENT_FADE = 7,
    EVENT_FLASH = 8,
    EVENT_VIBRATE = 9,
    EVENT_PLAY_MUSIC = 10,
    EVENT_STOP_MUSIC = 11,
    EVENT_PLAY_SOUND = 12,
    EVENT_STOP_SOUND = 13,
    EVENT_FOCUS_POS = 14,
    EVENT_WAIT_KEY = 15,
    EVENT_TIME_PAUSE = 16,
    EVENT_END_CINEMA = 17,
    EVENT_GOTO_SCENE = 18,
    EVENT_GOTO_CINEMA = 19,
    EVENT_GOTO_UI = 20,
    TALK = 21,
    AMAZE = 22,
    RABBITMOVE_level_1_2 = 23,
    ACTORMOVE = 24,
    ACTORPLAYACTIONANME = 25,
    SHOWHAND = 26,
    HERO_ACTION_IDLE = 27,
    SHOW_SECOND_CINEMA = 28,
    SHOW_COLORBACK = 29,
    CHANGE_GAMEDATA = 30,
    TOWIN = 31,
    SYSTEM_DIALOG = 32,
    SYSTEM_EVENT = 33,
    SHOW_DOOR = 34,
    WAITTIME = 35,
    CHANGEHERO_DIR = 36,
    MAPMOVEACTION = 37,
    BANGJIAAILISI = 38,
    MAINCAMERMOVE = 39,
    EATCAKE = 40,
    CHAPTER1END_REWARD_OPENDOOR = 41,
    EVENT_TALKLR = 42,
    EVENT_PLAYSOUND = 43,
    EVENT_LIERENINSCENE = 44,
    EVENT_HIDEACTOR = 45,
    EVENT_LAONAINAI_INSCENE = 46,
    EVENT_NPC_PLAYSOUND = 47,
    EVENT_NPC_23_2MOVEACTION = 48,
    EVENT_NPC_23_3MOVEACTION = 49,
    EVENT_NPC_23_2_WIN = 50,
    EVENT_NPC_23_3_WIN = 51,
    EVENT_ADDREWARD = 53,
    EVENT_NPC_23_1_MOVEACTION = 54,
    SHOWHAND2 = 55,
    SHOWBAITIANER = 56,
    ACTORMOVE_2_1 = 57,
    ACTION_SHOW_AILISE = 58,
    ACTION_SHOW_PANGBAI = 59,
    ACTION_SHOW_XIAOBAI = 60,
    SETHEROIDLE = 61,
    SHOW_XIAOBAI_2_8 = 62
};

namespace script {

using Code = CinemaEventConstant;
using Arguments = std::array<int, 5>;

inline constexpr int EVENT_COUNT = 21;  ///< Of the general codes, which come before the game's own.

struct Event {
    Code code{};
    Arguments arguments{};  ///< In their stored order.
    bool operator==(const Event&) const = default;
};

/// Whether the code has an effect. The others are reserved or unknown.
bool isLive(Code code);

/// The size of each argument in bytes; 0 past the last. Four bytes are signed, fewer are not.
Arguments widthsOf(Code code);

/// What decides whether some events bring the next frame.
struct Setting {
    int cinemaId = 0;
    int level = -1, subScene = -1;
    std::string_view actorTag{};  ///< Of the actor that an acting event names.
};

/// Whether the event, or something that it sets going, asks for the next frame or ends the cut-scene.
bool isCue(const Event& event, const Setting& setting);

/// A timer follows the action, and neither a tap nor the clip's end does.
bool actionIsTimed(const Setting& setting);
/// Where scripted walks hide their actors one by one, hiding brings no frame.
bool hidingIsCue(const Setting& setting);
/// Two short narrations run beside another event.
constexpr bool narrationIsCue(int row) { return row != 104 && row != 192; }

constexpr bool isTalk(Code code) {
    return code == Code::EVENT_TALK || code == Code::TALK || code == Code::EVENT_TALKLR;
}

constexpr bool isEnding(Code code) {
    return code == Code::EVENT_END_CINEMA || code == Code::TOWIN || code == Code::EVENT_NPC_23_2_WIN;
}

inline constexpr std::string_view kHeroineTag = "cinemaNpc_hero";
inline constexpr std::string_view kMoleTag = "cinemaNpc_yanze";  ///< The only other actor that acts.

}  // namespace script
}  // namespace tamsel
