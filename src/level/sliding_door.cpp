/*
 * Moves a door along its strip by one stop for each use and keeps its twin in step. A use runs
 * OnHitEnter, which starts the slide, and arrive, which shows the new stop's picture and turns the
 * door round at an end. The flag m_sysAction is held from the one to the other, and step does
 * nothing meanwhile.
 */
#include "level/sliding_door.h"

#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/strips.h"
#include "shell/audio.h"
#include "shell/tools.h"

namespace tamsel {

void mapMove::fields(Fields& field) {
    m_tip.fields(field);
    field("m_doorsMaxCount", m_doorsMaxCount);
    field("m_dir", m_dir);
    field("m_dist", m_dist);
}

void mapMove::start() {
    m_tip.m_boxCollider2d = node().get<BoxCollider>()->size();
    const NodeRef strip = findStrip(data::getLayerStringId(parentLayer(node())));
    if (strip && Ctools::inWorld(node().position())) node().setParent(strip);
    // A door that will go left starts at its last stop: with three stops, at 2.
    m_curCount = m_dir == WalkDir::left ? m_doorsMaxCount - 1 : 0;
}

void mapMove::step() {
    if (game::m_instance->m_sysAction) return;
    m_tip.step(*this, TipType::mapMove, {.heedsEdgeArrow = true, .heedsWin = true});
    if (Ctools::inWorld(node().position())) updataLinkData();
}

void mapMove::OnHitEnter() {
    constexpr float kSlideSeconds = 1.f;
    game::m_instance->m_sysAction = true;
    m_tip.hide();
    audionlogic::m_instance->PlaySceneSound("guimen");
    const bool right = m_dir == WalkDir::right;
    const float slide = right ? m_dist : -m_dist;
    m_curCount += right ? 1 : -1;
    // While m_sysAction is set, step no longer copies the position across, so the twin needs a
    // slide of its own.
    if (m_link) m_link->tween().moveX(m_link->node().x() + slide, kSlideSeconds).ease(Ease::linear);
    tween().moveX(node().x() + slide, kSlideSeconds).ease(Ease::linear).then(this, &mapMove::arrive);
}

void mapMove::arrive() {
    game::m_instance->m_sysAction = false;
    showStop(m_curCount);
    if (m_link) m_link->showStop(m_curCount);
    // With two stops, a door that starts at 1 slides left to 0 and turns right here, so the count
    // stays between 0 and 1.
    if (m_dir == WalkDir::right && m_curCount >= m_doorsMaxCount - 1) {
        m_dir = WalkDir::left;
        m_curCount = m_doorsMaxCount - 1;
    } else if (m_dir != WalkDir::right && m_curCount <= 0) {
        m_dir = WalkDir::right;
        m_curCount = 0;
    }
    updataLinkData();
}

void mapMove::showStop(int stop) {
    for (int index = 0; index < m_doorsMaxCount; ++index)
        if (const NodeRef picture = node().find("back/data/" + std::to_string(index)))
            picture->setActive(index == stop);
}

void mapMove::updataLinkData() {
    if (!m_link) return;
    pushTwin(node(), m_link->node());
    m_link->m_doorsMaxCount = m_doorsMaxCount;
    m_link->m_dir = m_dir;
    m_link->m_curCount = m_curCount;
}

}  // namespace tamsel
