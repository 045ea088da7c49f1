#pragma once

#include <string_view>
#include <vector>

#include "shell/data.h"

/// Finding the actors that a script names, and posing them whatever their class.
namespace tamsel::cast {

// The rows of the actor list that the code relies on.
inline constexpr int kCaptive = 1, kRabbit = 2, kStoneCreature = 3, kHeroine = 8, kMotherDuck = 9;
inline constexpr int kHunter = 19, kGranny = 21, kSwan = 22, kDuckling = 26, kDancer = 30;
inline constexpr int kFirstSoldier = 31;  ///< The other two and their leader follow.

inline constexpr std::string_view kCaptiveTag = "cinemaNpc_ailisi";
inline constexpr std::string_view kDucklingTag = "cinemaNpc_chouxiaoya";

inline constexpr float bodyH = 1.28f;        ///< From an actor's feet to its face.
inline constexpr float kFoldSeconds = 0.4f;  ///< An actor leaves by turning edge-on.

/// Throws for a number outside the actor list.
std::string tagOf(int human);
/// Of an actor and its twin, the one on screen. Empty when there is none.
NodeRef getWorldNpc(int human);
std::vector<NodeRef> onScreen(std::string_view tag);

/// Throws the error that a missing actor is logged with.
[[noreturn]] void missing(std::string_view who);
/// For those that an event cannot do without.
Node& require(int human);
Node& require(std::string_view tag);
/// All of the tag on screen; at least one.
std::vector<NodeRef> requireAll(std::string_view tag);

Node& heroine();
/// The node that turns when the actor does. Empty for an object of no known class.
NodeRef artOf(const Node& actor);
/// Turns an actor whose art faces right.
void faceToward(const Node& actor, float x);
/// Names the clip of the heroine, or of the actor's skeleton if it has one.
void setClip(const Node& actor, std::string_view clip);
/// Starts the clip over, if the actor has a skeleton.
void playClip(const Node& actor, std::string_view clip, bool looping);
void rest(const Node& actor);
void foldAway(Node& actor);

}  // namespace tamsel::cast
