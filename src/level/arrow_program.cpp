/*
 * Runs a program of arrows: the arrow at one marker after another is read, and the tagged blocks
 * take a step its way. toMove() schedules itself again after each arrow, while the blocks travel
 * in their own step() from tick to tick. A block must therefore arrive within kSecondsPerArrow, or
 * the next move() starts from wherever it is. m_sysAction is raised for the run and lowered when
 * the markers run out or one has no usable arrow.
 */
#include "level/arrow_program.h"

#include <algorithm>

#include "cutscenes/ids.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kSecondsPerArrow = 1.2f;
constexpr int kLitSpriteOffset = 4;
constexpr Vec2 kBlockStep{1.92f, data::Tile_W};
constexpr float kLimitUp = 3.2f, kLimitDown = 1.92f;  // Of |y| after a step that way.

Ref<arrotTag> arrowAt(const Node& marker) {
    // Other things may overlap the arrow, so all hits are searched for one whose parent is on
    // strip 3.
    for (const Node* hit : engine::probeAll({marker.x(), marker.y() + data::roadBoxColH}))
        if (parentLayer(*hit) == data::LayerId_map3 && hit->get<arrotTag>()) return hit->get<arrotTag>();
    return {};
}

void flash(arrotTag& arrow) {
    const Ref<Sprite> sprite = arrow.node().at("arrow").get<Sprite>();
    sprite->setSpriteId(sprite->spriteId() + kLitSpriteOffset);
    // The second this takes is shorter than kSecondsPerArrow, so the arrow has its old sprite back
    // before the next one is read.
    engine::tweenColor(*sprite, engine::kWhite, 1.f).then(&arrow, [sprite] {
        sprite->setSpriteId(sprite->spriteId() - kLitSpriteOffset);
    });
}

// Counts the hits on strip 4 at the locks in view and compares them with the number of all locks.
// Without locks the result is true.
bool blocksCoverLocks() {
    const std::vector<NodeRef> locks = engine::findAllByTag("lock");
    std::ptrdiff_t covered = 0;
    for (const NodeRef& lock : locks)
        if (Ctools::inWorld(lock->position()))
            covered += std::ranges::count(engine::probeAll(lock->position()), data::LayerId_map4, &Node::layer);
    return covered >= std::ssize(locks);
}

void finishProgram() {
    // Lowered first, so that a run that leaves locks uncovered ends with the flag down. It is
    // raised again only when a cutscene follows, which sub-scene 3 does not have.
    game::m_instance->m_sysAction = false;
    if (!blocksCoverLocks()) return;
    for (const NodeRef& block : engine::findAllByTag(data::tag_note))
        if (const NodeRef icon = block->find("icon"))
            engine::tween(*icon).moveY(icon->y() + 3.f, 2.f).ease(Ease::linear);
    if (currentSubScene() == 3) return;
    game::m_instance->m_sysAction = true;
    Utils::m_instance->loadCinema(currentSubScene() == 1 ? CinemaConstant::CINEMA_CINEMAID_64
                                                         : CinemaConstant::CINEMA_CINEMAID_66);
}

}  // namespace

void read(const engine::Value& value, arrorListData::arrorArrayData& out) {
    Fields field(value);
    field("m_curWorldArrowList", out.m_curWorldArrowList);
    field.finish();
}

void arrorListData::fields(Fields& field) { field("m_arrows", m_arrows); }

void arrotTag::fields(Fields& field) { field("m_dir", m_dir); }

void mapData::initMode_arrow() {
    m_curPosid = 0;
    game::m_instance->m_sysAction = true;
    toMove(0.f);
}

void mapData::toMove(float time) {
    after(time, [this] {
        const Ref<arrorListData> program = node().get<arrorListData>();
        const int world = Utils::m_instance->m_curWorldId;
        Ref<arrotTag> arrow;
        // Without a program, or without a list for this world, `arrow` stays empty and the run
        // ends as at a gap.
        if (program && world < std::ssize(program->m_arrows)) {
            const std::vector<NodeRef>& markers = program->m_arrows[world].m_curWorldArrowList;
            // Seen only one delay after the last arrow, which gives the blocks time to finish that
            // step before the locks are checked.
            if (m_curPosid >= std::ssize(markers)) return finishProgram();
            arrow = arrowAt(*markers.at(m_curPosid++));
        }
        if (arrow) flash(*arrow);
        if (!arrow || arrow->m_dir == WalkDir::none) {
            // The player can line a gap up under a marker, so this is no fault of the level.
            engine::logInfo("arrorphy error....not id");
            // A gap or an arrow without direction breaks the run off here, with no look at the
            // locks.
            game::m_instance->m_sysAction = false;
            return;
        }
        for (const auto& block : engine::componentsByTag<arrowPhyMove>(data::tag_note)) block->move(arrow->m_dir);
        toMove(kSecondsPerArrow);
    });
}

void arrowPhyMove::fields(Fields& field) { field("m_walkSpeed", m_walkSpeed); }

void arrowPhyMove::move(WalkDir m_dir) {
    m_curMoveDir = m_dir;
    m_lastPos = node().position();
    if (m_link && Ctools::inWorld(m_lastPos)) {
        // The twin is moved to its place beside this block first; its starting point taken earlier
        // would belong to an old position.
        updataLinkData();
        m_link->m_lastPos = m_link->node().position();
    }
    m_toMove = true;
}

// Only the axis of the step is counted from m_lastPos, the other keeps its present value. Vertical
// steps are clamped: a block at y 3.2 told to go up gets 3.2 again and stays.
Vec2 arrowPhyMove::destination() const {
    const Vec2 here = node().position();
    switch (m_curMoveDir) {
        case WalkDir::left: return {m_lastPos.x - kBlockStep.x, here.y};
        case WalkDir::right: return {m_lastPos.x + kBlockStep.x, here.y};
        case WalkDir::up: return {here.x, std::clamp(m_lastPos.y + kBlockStep.y, -kLimitUp, kLimitUp)};
        case WalkDir::down: return {here.x, std::clamp(m_lastPos.y - kBlockStep.y, -kLimitDown, kLimitDown)};
        default: return here;
    }
}

void arrowPhyMove::step() {
    // A block outside the world does not move itself; its partner in view carries it along through
    // updataLinkData().
    if (!m_toMove || !Ctools::inWorld(node().position())) return;
    const Vec2 to = destination();
    const float stride = m_walkSpeed * data::m_deltaTime;
    // With the default speed of 4 the sideways limit is 4 * 0.5 = 2 units a second, which covers
    // 1.92 within the 1.2 seconds of an arrow.
    const Vec2 at{approach(node().x(), to.x, stride * 0.5f), approach(node().y(), to.y, stride / 3.f)};
    node().setXY(at);
    updataLinkData();
    if (!Ctools::OnColliderHit(at, to, 0.001f, 0.001f)) return;
    m_toMove = false;
    // The twin had its own move() too. If its flag stayed set, it would take up this finished step
    // on entering the world.
    if (m_link) m_link->m_toMove = false;
}

void arrowPhyMove::updataLinkData() {
    if (m_link) pushTwin(node(), m_link->node());
}

}  // namespace tamsel
