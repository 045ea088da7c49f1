#include "cutscenes/events.h"

#include "cutscenes/ids.h"
#include "engine/enum_names.h"

namespace tamsel::script {
namespace {

struct Layout {
    Code code;
    Arguments widths;
};

/// The events that have arguments.
constexpr Layout kLayouts[] = {
    {Code::EVENT_TALK, {1, 2}},              // actor, text
    {Code::EVENT_END_CINEMA, {1}},           // spare
    {Code::TALK, {1, 4, 1, 4}},              // actor, text, aloud, spare
    {Code::AMAZE, {1, 1}},                   // actor, icon
    {Code::ACTORMOVE, {1, 4}},               // actor, hundredths of a unit
    {Code::ACTORPLAYACTIONANME, {1, 4, 1}},  // actor, action, waits for a tap
    {Code::SHOW_SECOND_CINEMA, {1, 1}},      // actor, show
    {Code::SHOW_COLORBACK, {1}},             // show
    {Code::SYSTEM_DIALOG, {4}},              // text
    {Code::SHOW_DOOR, {1}},                  // show
    {Code::WAITTIME, {4}},                   // half-seconds
    {Code::CHANGEHERO_DIR, {1, 1}},          // actor, left
    {Code::MAINCAMERMOVE, {4}},              // height
    {Code::EVENT_TALKLR, {1, 4, 1, 4, 1}},   // actor, text, aloud, spare, left
    {Code::EVENT_PLAYSOUND, {1}},            // sound
    {Code::EVENT_HIDEACTOR, {1}},            // actor
    {Code::EVENT_NPC_PLAYSOUND, {1}},        // actor
    {Code::EVENT_ADDREWARD, {4}},            // reward
    {Code::ACTION_SHOW_PANGBAI, {4}},        // text
    {Code::SETHEROIDLE, {1}},                // actor
};

/// Looking, looking back and getting up end with a signal; sleeping and falling do not.
constexpr bool signalsItsEnd(int action) { return action == 1 || action == 2 || action == 4; }

}  // namespace

bool isLive(Code code) {
    if (static_cast<int>(code) < EVENT_COUNT) return code == Code::EVENT_TALK || code == Code::EVENT_END_CINEMA;
    const bool reserved =
        code == Code::EVENT_NPC_23_3MOVEACTION || code == Code::EVENT_NPC_23_3_WIN || code == Code::ACTION_SHOW_XIAOBAI;
    return !reserved && !engine::enumName(code).empty();
}

Arguments widthsOf(Code code) {
    for (const Layout& layout : kLayouts)
        if (layout.code == code) return layout.widths;
    return {};
}

bool actionIsTimed(const Setting& setting) {
    return setting.actorTag == kMoleTag || CinemaConstant::isOpening(setting.cinemaId);
}

bool hidingIsCue(const Setting& setting) {
    const bool soldiersFileOut = setting.level == 23 && setting.subScene == 0;
    return !soldiersFileOut && setting.cinemaId != CinemaConstant::CINEMA_CINEMAID_8;
}

bool isCue(const Event& event, const Setting& setting) {
    const Arguments& argument = event.arguments;
    switch (event.code) {
        case Code::ACTORPLAYACTIONANME:
            return actionIsTimed(setting) || argument[2] != 0 ||
                   (setting.actorTag == kHeroineTag && signalsItsEnd(argument[1]));
        case Code::EVENT_HIDEACTOR: return hidingIsCue(setting);
        case Code::ACTION_SHOW_PANGBAI: return narrationIsCue(argument[0]);
        default: return isLive(event.code);
    }
}

}  // namespace tamsel::script
