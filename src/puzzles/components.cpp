/*
 * Registers the puzzles' component classes with the engine, each under a string equal to its class
 * name.
 */
#include "puzzles/components.h"

#include "puzzles/ball_thrower.h"
#include "puzzles/drop_lever.h"
#include "puzzles/drop_tune.h"
#include "puzzles/escape.h"
#include "puzzles/jigsaw.h"
#include "puzzles/labels.h"
#include "puzzles/melody_line.h"
#include "puzzles/note_ball.h"
#include "puzzles/overlay.h"
#include "puzzles/rings.h"
#include "puzzles/small_map.h"

namespace tamsel {

// The string is written out apart from the class, so renaming a class does not change the name it
// is registered under. A new component needs its header above and a line here.
void registerPuzzleComponents() {
    using engine::registerComponent;

    registerComponent<smallGame>("smallGame");
    registerComponent<moveRect>("moveRect");
    registerComponent<RingBoard>("RingBoard");
    registerComponent<EscapeModeMapData>("EscapeModeMapData");
    registerComponent<smallrole>("smallrole");
    registerComponent<smallenemy>("smallenemy");
    registerComponent<smallGameMapPhy>("smallGameMapPhy");
    registerComponent<smallDragMap>("smallDragMap");

    // DropTune has no line in this list: DropTune::of adds it to the map's node in code, the first
    // time a tune is started there.
    registerComponent<noteid>("noteid");
    registerComponent<mapnoteData>("mapnoteData");
    registerComponent<dropWaterModeSwitchLogic>("dropWaterModeSwitchLogic");
    registerComponent<dropwater>("dropwater");
    registerComponent<DrawLine>("DrawLine");
    registerComponent<pointPosI>("pointPosI");
    registerComponent<lineid>("lineid");
    registerComponent<noteRockManager>("noteRockManager");
    registerComponent<noteRock>("noteRock");
    registerComponent<noteDrum>("noteDrum");
    registerComponent<noteDelivery>("noteDelivery");
}

}  // namespace tamsel
