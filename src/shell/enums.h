#pragma once

namespace tamsel {

/// What the heroine can carry. Cut-scene scripts store these by number.
enum class propKeyType {
    none,
    lockkey,
    doorkey,
    waterObstacl,
    prop1,
    prop2,
    prop3,
    prop4,
    prop5,
    prop6,
    prop7,
    cake,
    drug,
    chaxiao,
    yaoshi,
    talk_rabbit_1,
    talk_rabbit_2,
    jiandao,
    egg1,
    egg2,
    egg3,
    yiliaoxiang,
    qiaogan,
    xibingTui,
    yachi,
    maozi,
    hua,
    book1,
    book2,
    book3,
    book4,
    book5,
    book6,
    apple,
    pintu1,
    pintu2,
    pintu3,
    bookErrUnKnow,
    boshiBook1,
    boshiBook2,
    boshiBook3
};

/// What a tip does when it is used, and whose `OnHitEnter` it calls.
enum class TipType {
    switch_,
    delivery,
    npc,
    dropWaterModeSwitch,
    changeLightModeSwitch,
    inDoorChanngeworld,
    doorDelivery,
    enemydideKey,
    bjlock,
    waterObstacl,
    prop,
    changeLightProp,
    sildingDoor,
    rabbit,
    rotateRoom,
    doorDelivery_needplayBig,
    doorDelivery_needplaySmall,
    doorDelivery_action,
    pintuSwitch,
    cinemaNpc,
    duckTalk,
    climbLadderUp,
    climbLadderDown,
    mapFlip,
    mapMove,
    delivery_needProp
};

/// The kinds of the configurable character.
enum class NpcType {
    talk,
    playMusic,
    prop,
    toPlayGame,
    toPlayEscapeGame,
    toPlayCinema,
    samemap_muji,
    scaleSmall_top,
    scaleSmall_bottom,
    pingjia,
    zhangyu,
    chuanzhang,
    pingguoguai,
    pintu
};

/// A step of a map's scripted action list.
enum class ActionType { show, hide, moveUp, moveDown, none, shake, changeWorld0, changeWorld1, changeWorld2 };

/// The world variant that an actor belongs to.
enum class worldId { world0, world1, world2 };

/// What an object split across two strips is.
enum class pinTuType { rabbit, guizi, bed, ferrow, ball };

/// The icon on a tip.
enum class SwitchTipIcon { none, jiandao, banzi, shuidi, xibingtui, key, drug, chaxiao, talk, toDoor, del, add };

/// The level controller's state.
enum class GameState { game_loading, game_chapter, game_play, game_win, game_over, game_playNote };

/// The puzzle mode of a sub-scene.
enum class GameMode {
    common,
    note,
    dropWater,
    changeLight,
    moveUpWater,
    moveLinkMap,
    pintu,
    elevator,
    alpha,
    qianxing,
    escapeModeSmallGame,
    note_linkMode,
    scaleModev2,
    flipBook
};

/// A facing or a walking direction.
enum class WalkDir { left, right, up, down, none };

/// The state of a character. `yun` is stunned.
enum class EnemyState {
    idle,
    walk,
    fight,
    died,
    yun,
    yunGetUp,
    fightAction,
    idleWalk,
    rotate,
    escape,
    escapeUnHaveRoad
};

/// Which way a strip moved in this tick.
enum class dragDir { none, left, right, up, down, linkMapMoveL, linkMapMoveR };

/// The heroine's size.
enum class PlayerBodyState { normal, big, small };

/// The arrow that the heroine offers at the edge of the screen.
enum class PlayTipState { none, moveLeft, moveRight, openDoor };

}  // namespace tamsel
