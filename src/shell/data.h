/*
 * Holds the constants and names that the game's code shares, with a few small functions that map
 * between them. All values are compile-time constants, and `inline` lets many source files include
 * them without duplicate definitions. Several groups depend on one another through their numbers
 * rather than through code, so a change to one value can need a change to its neighbours. The
 * layer helpers at the end work straight on the layer numbers, while the lookups declared beside
 * them are defined in data.cpp.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/enums.h"
#include "shell/vocabulary.h"

/// The game's fixed numbers and names. Lengths are in world units.
namespace tamsel::data {

inline constexpr float m_showTipOffsetDic = 0.58f;  ///< Nearer than this, the heroine steps back before a talk.
inline constexpr float m_showHitBoxColW = 2.56f;    ///< Width of a character's talk area.
// A little under a sixtieth of a second: 60 steps add up to 0.99 s, so movement by fixed steps
// isn't tied to the measured frame time.
inline constexpr float m_deltaTime = 0.0165f;       ///< Seconds a tick, for whatever moves by a fixed step.
// Fifteen tiles span the screen: 15 * 1.28 = 19.2, which is `kScreenW`. A talk area of 2.56 is two
// tiles wide.
inline constexpr float Tile_W = 1.28f;
inline constexpr float TileOffset_W = 1.28f;
inline constexpr float roadBoxColH = 0.5f;       ///< Height of a floor's collider.
// Half of `roadBoxColH` is 0.25, and the extra 0.01 is the clearance. It is written out, not
// computed, so it must follow when the height changes.
inline constexpr float roadBoxColHalfH = 0.26f;  ///< Just clears a floor's collider.
// Half of `kScreenW`, written separately; change the two together.
inline constexpr float kHalfScreenW = 9.6f;
inline constexpr float kScreenW = 19.2f;  ///< Also the distance between an object and its mirror twin.

// Three chapters of `kLevelsPerChapter`, 3 * 8 = 24; the 32 below makes four.
inline constexpr int m_MaxLevel_v1 = 24;  ///< Levels in the first edition.
inline constexpr int m_MaxLevel_v2 = 32;
inline constexpr int kLevelsPerChapter = 8;
inline constexpr int mapMaxCount = 9;  ///< Strips are numbered below this.
inline constexpr int doorMaxCount = 7;
inline constexpr int maxRewardCount = 100;
inline constexpr int rewardLevelOffsetCount = 20;  ///< Reward ids on a page of the album.
inline constexpr int maxRewardPageCount = 4;

// Layers. Strip n lies on layer 7 + n, and lower numbers are in front.
inline constexpr int LayerId_ui = 5;
// The ten strip layers must stay consecutive and in this order. `getLayerStringId` subtracts this
// first number and `isStripLayer` tests only the two ends, so another layer placed in between
// would be taken for a strip.
inline constexpr int LayerId_map1 = 8;
inline constexpr int LayerId_map2 = 9;
inline constexpr int LayerId_map3 = 10;
inline constexpr int LayerId_map4 = 11;
inline constexpr int LayerId_map5 = 12;
inline constexpr int LayerId_map6 = 13;
inline constexpr int LayerId_map7 = 14;
inline constexpr int LayerId_map8 = 15;
inline constexpr int LayerId_map9 = 16;
inline constexpr int LayerId_map10 = 17;
// Directly behind the last strip layer, and so the first number above the range that
// `isStripLayer` accepts.
inline constexpr int LayerId_tip = 18;
// The three small map layers lie outside the strip range too, so `isStripLayer` is false for them
// despite the name.
inline constexpr int LayerId_smallmap0 = 19;
inline constexpr int LayerId_smallmap1 = 20;
inline constexpr int LayerId_smallmap2 = 21;
inline constexpr int LayerId_log = 22;  ///< A hit area on it swallows drags.

// Tags.
inline constexpr std::string_view tag_enemy = "enemy";
inline constexpr std::string_view tag_ladder = "ladder";
inline constexpr std::string_view tag_noteBall = "noteBall";
inline constexpr std::string_view tag_moveArrow = "moveArrow";
inline constexpr std::string_view tag_mapFlip = "mapFlip";
inline constexpr std::string_view tag_mapMove = "mapMove";
// The text differs from the constant's name; compare against the constant rather than typing the
// word "slope".
inline constexpr std::string_view tag_slope = "xiepo";
inline constexpr std::string_view tag_road = "road";
inline constexpr std::string_view tag_water = "water";
inline constexpr std::string_view tag_tip = "tip";
inline constexpr std::string_view tag_jianci = "jianci";
// All lower case, unlike the constant's name. Comparing string views is case-sensitive, so
// "changeLight" would not match.
inline constexpr std::string_view tag_changeLight = "changelight";
inline constexpr std::string_view tag_waterObstacl = "waterObstacl";
inline constexpr std::string_view tag_rock = "rock";
// This tag and the next both begin with the whole text of `tag_pintu`. Compare for equality: a
// prefix test for `tag_pintu` would match all three.
inline constexpr std::string_view tag_pintuSmallGame0 = "pintusmallgame0";
inline constexpr std::string_view tag_pintuSmallGame1 = "pintusmallgame1";
inline constexpr std::string_view tag_pintu = "pintusmallgame";
inline constexpr std::string_view tag_delivery = "delivery";
inline constexpr std::string_view tag_noteDrum = "noteDrum";
inline constexpr std::string_view tag_phy = "phy";
// Also the beginning of "noteBall" and "noteDrum", so only an exact comparison tells the three
// apart.
inline constexpr std::string_view tag_note = "note";

// Clips.
inline constexpr std::string_view action_idle0 = "idle0";
inline constexpr std::string_view action_idle1 = "idle1";
inline constexpr std::string_view action_idle2 = "idle2";
inline constexpr std::string_view action_idle3 = "idle3";
inline constexpr std::string_view action_walk = "walk";
inline constexpr std::string_view action_run = "run";
// This clip and the next three answer action codes 1 to 4 in `getCineNpcActionName`, in the same
// order; code 5 gives `action_died`.
inline constexpr std::string_view action_cinemaLook = "cinema_look";
inline constexpr std::string_view action_cinemaLookback = "cinema_lookback";
inline constexpr std::string_view action_cinemaSleep = "cinema_sleep";
inline constexpr std::string_view action_cinemaSleepUp = "cinema_sleepup";
inline constexpr std::string_view action_unknow = "unknow";
inline constexpr std::string_view action_died = "died";
inline constexpr std::string_view action_died2 = "died2";
inline constexpr std::string_view action_win = "happy";
inline constexpr std::string_view action_climbdown = "climbdown";
inline constexpr std::string_view action_climbup = "climbup";
inline constexpr std::string_view action_blance = "blance";
inline constexpr std::string_view action_inDoor = "in";
inline constexpr std::string_view action_outDoor = "out";
inline constexpr std::string_view action_climbLadder = "climbtizi";
inline constexpr std::string_view action_fall = "fall";
inline constexpr std::string_view action_fallend = "fallend";
inline constexpr std::string_view action_getProp = "getProp";
inline constexpr std::string_view action_putProp = "putProp";
// The same text as `action_idle0`. Code that looks at the name of the playing clip can't tell
// squatting from idling.
inline constexpr std::string_view action_squat = "idle0";
// The text is unlike the constant's name, and the clip below adds "end" to it, as `action_fallend`
// does to `action_fall`.
inline constexpr std::string_view action_tuidaoZ = "shuaidao";
inline constexpr std::string_view action_tuidaoZEnd = "shuaidaoend";
inline constexpr std::string_view action_tojump = "tojump";
inline constexpr std::string_view action_jump = "jump";
inline constexpr std::string_view action_climbLadderIdle = "tiziIdle";
inline constexpr std::string_view action_toClimbLadder = "toClimbLadder";
inline constexpr std::string_view action_kaisuo = "kaisuo";

// Names of objects, and tags of cut-scene actors.
inline constexpr std::string_view actor_bird = "xiaoniao";
inline constexpr std::string_view actor_rotateRoom = "rotateRoom";
inline constexpr std::string_view actor_rockManager = "rockManager";
inline constexpr std::string_view actor_noteRockManager = "noteRockManager";
inline constexpr std::string_view actor_guizi = "guizi";
// A prefix of `actor_pintu2`, so match the whole name.
inline constexpr std::string_view actor_pintu = "pintu";
inline constexpr std::string_view actor_pintu2 = "pintu2";
inline constexpr std::string_view SWITCH_DOOR3 = "door3";
inline constexpr std::string_view MOVENOTE = "movenote";
inline constexpr std::string_view DROPBOX = "dropbox";
inline constexpr std::string_view MUJI = "muji";
// This name and the three after it share the prefix "cinemaNpc_", which the last two constants
// don't show in their own names.
inline constexpr std::string_view CINEMA_NPC_SHIBINGK = "cinemaNpc_shibingk";
inline constexpr std::string_view CINEMA_NPC_xibing = "cinemaNpc_xibing";
inline constexpr std::string_view LAONAINAI = "cinemaNpc_laonainai";
inline constexpr std::string_view SHUWANG = "cinemaNpc_shuwang";

// Level numbers.
inline constexpr int m_targetLevelId_0 = 0;
inline constexpr int m_targetLevelId_1 = 1;
inline constexpr int m_targetLevelId_2 = 2;
inline constexpr int m_targetLevelId_3 = 3;
inline constexpr int m_targetLevelId_4 = 4;
inline constexpr int m_targetLevelId_5 = 5;
inline constexpr int m_targetLevelId_6 = 6;
inline constexpr int m_targetLevelId_7 = 7;
inline constexpr int m_targetLevelId_8 = 8;
inline constexpr int m_targetLevelId_9 = 9;
inline constexpr int m_targetLevelId_10 = 10;
inline constexpr int m_targetLevelId_11 = 11;
inline constexpr int m_targetLevelId_12 = 12;
inline constexpr int m_targetLevelId_13 = 13;
inline constexpr int m_targetLevelId_14 = 14;
inline constexpr int m_targetLevelId_15 = 15;
inline constexpr int m_targetLevelId_16 = 16;
// `onMusicLevel` writes 17, 18, 20 and 22 as plain numbers, so editing these constants doesn't
// change which levels it picks.
inline constexpr int m_targetLevelId_17 = 17;
inline constexpr int m_targetLevelId_18 = 18;
inline constexpr int m_targetLevelId_19 = 19;
inline constexpr int m_targetLevelId_20 = 20;
inline constexpr int m_targetLevelId_21 = 21;
inline constexpr int m_targetLevelId_22 = 22;
inline constexpr int m_targetLevelId_23 = 23;
inline constexpr int m_targetLevelId_24 = 24;
// From here on the numbers are above `m_MaxLevel_v1`.
inline constexpr int m_targetLevelId_25 = 25;
inline constexpr int m_targetLevelId_26 = 26;
inline constexpr int m_targetLevelId_27 = 27;
inline constexpr int m_targetLevelId_28 = 28;
inline constexpr int m_targetLevelId_29 = 29;
inline constexpr int m_targetLevelId_30 = 30;
inline constexpr int m_targetLevelId_31 = 31;
inline constexpr int m_targetLevelId_32 = 32;
// The sequence skips 33 and 34, and this number is above `m_MaxLevel_v2`. A loop up to that limit
// doesn't reach it.
inline constexpr int m_targetLevelId_35 = 35;

/// The clip for an actor's action code in a cut-scene.
std::string_view getCineNpcActionName(int actionid);
/// The template of the object that a dropped prop turns into.
std::string getPropKeyPath(propKeyType keytype);
/// The template of what two halves with that tag become.
std::string getPinTuRigPath(std::string_view keytype);
/// The number of the strip on a layer.
constexpr int getLayerStringId(int layeid) { return layeid - LayerId_map1 + 1; }
// True for layers 8 to 17. Ask this before `getLayerStringId`, which checks nothing: layer 8 gives
// strip 1 and layer 17 gives 10, but the interface layer 5 would give -2 and the tip layer 18
// would give 11.
constexpr bool isStripLayer(int layer) { return layer >= LayerId_map1 && layer <= LayerId_map10; }

}  // namespace tamsel::data
