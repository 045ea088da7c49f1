/*
 * Drops a jar from its web and lets hits break it. The talker on the jar is off from start() until
 * land(), which the falling tween calls at its end.
 */
#include "mechanisms/drop_box.h"

#include "characters/npc.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "level/strips.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"

namespace tamsel {
namespace {

constexpr float kFallSeconds = 0.5f;
constexpr float kBehindRoad = 0.2f;

}  // namespace

void dropBox::fields(Fields& field) { field("count", count); }

void dropBox::start() {
    if (const auto talker = node().get<npclogic>()) talker->setEnabled(false);
}

void dropBox::drop() {
    node().setParent(findStrip(1));
    tween().moveY(findStrip(2)->y(), kFallSeconds).then(this, &dropBox::land);
}

void dropBox::land() {
    if (const auto talker = node().get<npclogic>()) talker->setEnabled(true);
    const NodeRef floor = engine::probe(node().position());
    // Without road below, the jar keeps the height and layer it fell to.
    if (!floor || !floor->hasTag(data::tag_road)) return;
    node().setLayer(floor->layer());
    node().setPosition({node().x(), floor->y(), floor->z() + kBehindRoad});
}

void dropBox::showHitAction() {
    // With the default count of 2, the first hit leaves 1 and cracks the jar, and the second
    // leaves 0, breaks it and shows the prop.
    const bool breaks = --count < 1;
    if (breaks) node().at("prop").setActive(true);
    playOnce(node(), "action", breaks ? "sui" : "po");
    audionlogic::m_instance->PlaySceneSound(breaks ? "guanpo2" : "guanpo1");
}

}  // namespace tamsel
