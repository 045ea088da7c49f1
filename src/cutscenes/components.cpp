/*
 * Registers the three cut-scene component classes with the engine, each under a string equal to
 * its class name.
 */
#include "cutscenes/components.h"

#include "cutscenes/actor.h"
#include "cutscenes/cutscene.h"
#include "cutscenes/trigger.h"

namespace tamsel {

void registerCutsceneComponents() {
    engine::registerComponent<cinemaScene>("cinemaScene");
    engine::registerComponent<cinemaNpc>("cinemaNpc");
    engine::registerComponent<cinemaLogic>("cinemaLogic");
}

}  // namespace tamsel
