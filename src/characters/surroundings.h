#pragma once

#include <cmath>
#include <string>

#include "heroine/player.h"
#include "shell/tools.h"

// What characters ask about the level and the heroine before they act.

namespace tamsel {

/// The height difference within which two stand on the same floor.
inline constexpr float kSameFloor = 0.1f;
/// The distance at which an enemy touches the heroine.
inline constexpr float kContactReach = 0.25f;

bool gamePaused();
bool inputLocked();
bool stripDragged();
bool inCutscene();
/// The running cut-scene, if there is one, goes on at once: call it last.
void resumeCutscene();
void playSceneSound(std::string_view name);

inline bool onScreen(const Node& body) { return Ctools::inWorld(body.position()); }
/// Unlike `onScreen`, this admits the very edge.
inline bool onStage(const Node& body) { return std::abs(body.x()) <= data::kHalfScreenW; }
/// A strip is dragged, and this is the copy that keeps its twin in step meanwhile.
inline bool leadsTwinInDrag(const Node& body) { return stripDragged() && onScreen(body); }
/// The gate of an enemy's step: on stage, with a heroine, and no scripted action.
inline bool freeToAct(const Node& body) { return player::m_instance && !inputLocked() && onStage(body); }

/// The sub-scene that is a book of overlapping pages.
bool inPageMaze();
/// There, a character holds still while a page turns or lies in front of it.
bool pressedByPage(const Node& body);

inline Node& heroineNode() { return player::m_instance->node(); }
inline float gapX(const Node& a, const Node& b) { return std::abs(a.x() - b.x()); }
inline float gapY(const Node& a, const Node& b) { return std::abs(a.y() - b.y()); }
inline bool onSameFloor(const Node& a, const Node& b) { return gapY(a, b) <= kSameFloor; }
/// She exists, and stands within `reach` on the body's floor.
bool heroineWithin(const Node& body, float reach);

/// "idle" and a random number from `first` to `last`.
std::string randomIdleClip(int first, int last);
bool isIdleClip(std::string_view clip, int first, int last);
/// 3 or 4.
float randomRestSeconds();
WalkDir randomSide();

}  // namespace tamsel
