/*
 * Looks up actors by tag among the nodes that lie inside the world, then turns, poses or folds
 * them whatever component they carry. A lookup by number goes through tagOf() first. getWorldNpc()
 * answers an absent actor with an empty reference, while the require functions throw through
 * missing(). Posing relies on skeletonOf() and artOf(), which try the component classes in a fixed
 * order.
 */
#include "cutscenes/cast.h"

#include <fmt/core.h>

#include "characters/npc.h"
#include "characters/rabbit.h"
#include "cutscenes/actor.h"
#include "engine/animation.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "shell/texts.h"
#include "shell/tools.h"

namespace tamsel::cast {
namespace {

// A character whose skeletonAnimation is empty falls through to the later tries; a cinemaNpc
// returns its own even when empty, without a search of the children.
Ref<Skeleton> skeletonOf(const Node& actor) {
    if (const auto character = actor.get<Character>(); character && character->skeletonAnimation)
        return character->skeletonAnimation;
    if (const auto member = actor.get<cinemaNpc>()) return member->skeletonAnimation;
    return actor.getInChildren<Skeleton>();
}

}  // namespace

std::string tagOf(int human) { return cText::m_instance->getCinemaNpcTagName(human); }

std::vector<NodeRef> onScreen(std::string_view tag) {
    std::vector<NodeRef> found = engine::findAllByTag(tag);
    std::erase_if(found, [](const NodeRef& node) { return !Ctools::inWorld(node->position()); });
    return found;
}

NodeRef getWorldNpc(int human) {
    const std::vector<NodeRef> found = onScreen(tagOf(human));
    return found.empty() ? NodeRef{} : found.front();
}

void missing(std::string_view who) { throw engine::Error(fmt::format("m_human id error!... (no \"{}\")", who)); }

Node& require(int human) { return require(tagOf(human)); }

Node& require(std::string_view tag) { return *requireAll(tag).front(); }

std::vector<NodeRef> requireAll(std::string_view tag) {
    std::vector<NodeRef> found = onScreen(tag);
    if (found.empty()) missing(tag);
    return found;
}

Node& heroine() { return player::m_instance->node(); }

NodeRef artOf(const Node& actor) {
    if (const auto her = actor.get<player>()) return her->graphicsRoot;
    if (const auto member = actor.get<cinemaNpc>()) return member->graphicsRoot;
    if (const auto character = actor.get<Character>()) return character->graphicsRoot;
    return {};
}

// An x equal to the actor's own counts as right and leaves the art unflipped.
void faceToward(const Node& actor, float x) {
    if (const NodeRef art = artOf(actor)) art->setFlipped(x < actor.x());
}

void setClip(const Node& actor, std::string_view clip) {
    if (const auto her = actor.get<player>())
        her->playAnimation(clip);
    else if (const auto skeleton = skeletonOf(actor))
        skeleton->setAnimationName(clip);
}

// The heroine has no branch of her own here: her skeleton is driven directly, not through
// playAnimation() as in setClip().
void playClip(const Node& actor, std::string_view clip, bool looping) {
    if (const auto skeleton = skeletonOf(actor)) skeleton->play(clip, looping);
}

void rest(const Node& actor) {
    if (const auto member = actor.get<cinemaNpc>())
        member->playIdleAnimation();
    else if (actor.get<rabbit>())
        setClip(actor, data::action_idle1);
    else if (actor.get<player>() || actor.get<npclogic>())
        setClip(actor, data::action_idle0);
}

// Only the width shrinks to 0; the node is neither hidden nor destroyed here.
void foldAway(Node& actor) { engine::tween(actor).scaleX(0.f, kFoldSeconds); }

}  // namespace tamsel::cast
