#pragma once

#include <functional>
#include <string_view>

#include "shell/vocabulary.h"

// What cut-scenes do to the level around their actors. None of these brings the next frame.

namespace tamsel {

/// Switches to the close-up camera, which follows `actor`.
void aimCloseUp(Node& actor);
/// Glides to a height. The camera follows the heroine again only once it is back at 0.
void mainCameraMove(int pos);

/// Fades the first level's three white covers one after the other.
void meltCovers(const std::function<void()>& afterSecond = {});
void showHands(std::string_view tag, std::string_view clip);
/// Plays a door's appearance or its vanishing.
void turnDoor(Component& overlay, const Node& door, bool show);
/// Brings the "sysaction_movephy1" pieces level with their parents.
void showMapAction();

void sendRabbitOn();
/// The captive steps out of the background.
void showCinemaAilis();
void showChapte1EndAction();
/// Level 8: the duckling hatches, and the farmyard takes its places.
void changeGameData();
/// Level 15: the companion appears and greets the heroine.
void showXiaoBai2_8();

/// Sound 0 is the shot that fells the heroine. There is no other.
void playSound(int id);
void playSound_npc(int manid);

}  // namespace tamsel
