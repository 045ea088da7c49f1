#pragma once

namespace tamsel {

/// What using a switch does.
enum class switchType {
    water,
    door,
    updown,
    changeMapMoveDir,
    elevatorUp,
    elevatorDown,
    ladderMoveUp,
    ladderMoveDown,
    enableAction,
    none,
    scaleSmall_top,
    scaleSmall_bottom,
    needKeyOpenDoor,
    openChangeWorldDoor,
    left_rightMove,
    upupupdowndowndown,
    guizi,  ///< A cupboard.
    reward,
    playMusic,
    doubleRoom,
    longzi,      ///< The turkeys' cage.
    longziTuzi,  ///< The rabbit's cage.
    longziYazi,  ///< The duckling's cage.
    dropBox,     ///< Scissors, which cut the jars down.
    needStandSwitch,
    playArrorMode,
    openJinGai,  ///< A manhole.
    updown_elevatorUp,
    mapRightMove,
    zhu_key,  ///< A box with a key in it.
    needKeyOpenDoor_withDuck,
    toPlayGame,
    eye,
    heroMirr,
    rotaRoad,
    changeMap_rotate,
    chuanglian,  ///< Curtains.
    kongdong,    ///< The balance of notes.
    changeMapLayerId,
    flower,
    flipBookL,
    flipBookR
};

}  // namespace tamsel
