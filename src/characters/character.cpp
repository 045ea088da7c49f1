/*
 * Gives characters their facing, walking, clips and falls, and lets a twin mirror them. stroll
 * picks the way and passes it to stride, which turns the art and then moves the node. The art is a
 * child of its own, so facing leaves the node's position alone, and code that copies a pose has to
 * handle both.
 */
#include "characters/character.h"

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "level/twins.h"

namespace tamsel {

void Character::fields(Fields& field) {
    field("graphicsRoot", graphicsRoot);
    field("skeletonAnimation", skeletonAnimation);
}

void Character::face(WalkDir side) {
    // The flip is relative to the artwork: a puppet drawn facing left is flipped for right and
    // left as drawn for left.
    if (graphicsRoot) graphicsRoot->setFlipped(side != m_artFaces);
}

void Character::faceToward(float x) { face(sideOf(x, node().x())); }

void Character::stride(WalkDir side, float speed) {
    face(side);
    node().setX(beside(node(), side, speed * engine::frameTime()).x);
}

void Character::stroll(WalkDir& side, float speed) {
    constexpr float kLookAhead = 0.3f;
    // The turn is written to the caller's variable, so it lasts beyond this tick.
    if (!roadAt(beside(node(), side, kLookAhead))) side = opposite(side);
    stride(side, speed);
}

void Character::setClip(std::string_view clip) { skeletonAnimation->setAnimationName(clip); }

const std::string& Character::currentClip() const { return skeletonAnimation->animationName(); }

void Character::setPresent(bool present) {
    if (graphicsRoot) graphicsRoot->setActive(present);
    setEnabled(present);
}

void Character::poseTwin(Character& twin, TwinCopies copies) const {
    Node& other = twin.node();
    other.setParent(node().parent());
    other.setPosition({pushedTwinX(node().x()), node().y(), copies.depth ? node().z() : other.z()});
    // This rotation carries the facing, so the twin needs no call to face.
    if (graphicsRoot && twin.graphicsRoot) twin.graphicsRoot->setLocalRotation(graphicsRoot->localRotation());
    if (copies.clip) twin.setClip(currentClip());
    if (copies.scale) other.setLocalScale(node().localScale());
}

void Character::fallOver(const Ref<Character>& twin, bool alreadyDown, std::string_view falling,
                         std::string_view lying) {
    // Without this a repeated call would start the fall again. Off screen the fall still plays,
    // but without the sound.
    if (alreadyDown) return;
    skeletonAnimation->playThenLoop(falling, lying);
    if (!onScreen(node())) return;
    if (twin) twin->skeletonAnimation->playThenLoop(falling, lying);
    playSceneSound("xuanyun");
}

}  // namespace tamsel
