#pragma once

namespace tamsel {

/// What the heroine is doing. `unknow` is puzzled, `roadside` balancing, `yun` knocked down, `tuidaoEnd` getting up
/// and `walkAction` walking off the edge of the screen.
enum class PlayState {
    idle,
    walk,
    died,
    diedEnd,
    unknow,
    climbdown,
    climbup,
    fall,
    walkAction,
    unlock,
    win,
    roadside,
    climpLadder,
    toClimpLadder,
    walkActionToLadder,
    walkActionDelivery,
    walk_slope,
    none,
    indoor,
    outdoor,
    openLock,
    getProp,
    toGetProp,
    putProp,
    yun,
    tuidaoEnd,
    useSwitch_moveTo,
    squat,
    tojump,
    tojumpDown,
    jump,
    jumpDown,
    sleep
};

}  // namespace tamsel
