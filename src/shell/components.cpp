/*
 * Hands the shell's component classes to the engine, pairing a class with a name given as text.
 * The headers above are included because a template argument needs the class itself, so a new
 * component takes an include here and a line in the function. `CommonSDKBehaviour` is a component
 * too but has no line: `UserSDKBase::AttackMain` adds it from code, by type.
 */
#include "shell/components.h"

#include "shell/audio.h"
#include "shell/debug_overlays.h"
#include "shell/gifts.h"
#include "shell/host_bridge.h"
#include "shell/interlude.h"
#include "shell/loading_screens.h"
#include "shell/menu.h"
#include "shell/scene_sounds.h"
#include "shell/screen_fit.h"
#include "shell/texts.h"
#include "shell/title.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {

void registerShellComponents() {
    // The text repeats the class name letter for letter, case included. The compiler doesn't
    // compare the two, so renaming a class leaves its string behind unless both are edited.
    engine::registerComponent<Utils>("Utils");
    engine::registerComponent<cText>("cText");
    engine::registerComponent<audionlogic>("audionlogic");
    engine::registerComponent<Iap>("Iap");
    engine::registerComponent<ShowModule>("ShowModule");
    engine::registerComponent<LocalizedLabel>("LocalizedLabel");
    engine::registerComponent<actionEndPlaySound>("actionEndPlaySound");
    engine::registerComponent<autoPlaySound>("autoPlaySound");
    engine::registerComponent<autoPlaySoundStartTime>("autoPlaySoundStartTime");
    engine::registerComponent<AdjustSizeForGame>("AdjustSizeForGame");
    engine::registerComponent<AdjustSizeForUI>("AdjustSizeForUI");
    engine::registerComponent<DebugScreen>("DebugScreen");
    engine::registerComponent<TestCase>("TestCase");
    engine::registerComponent<logo>("logo");
    engine::registerComponent<loading>("loading");
    engine::registerComponent<gameLoading>("gameLoading");
    // Inside this namespace `main` finds the class `tamsel::main`, not the program's entry
    // function.
    engine::registerComponent<main>("main");
    engine::registerComponent<level>("level");
    engine::registerComponent<winaction>("winaction");
    engine::registerComponent<dataAction>("dataAction");
    engine::registerComponent<gameGiftLayer>("gameGiftLayer");
    engine::registerComponent<gameSimpleGiftItem>("gameSimpleGiftItem");
    engine::registerComponent<gameDetailGiftItem>("gameDetailGiftItem");
    engine::registerComponent<LoadingGif>("LoadingGif");
    engine::registerComponent<giftMessageCenter>("giftMessageCenter");
}

}  // namespace tamsel
