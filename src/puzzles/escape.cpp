/*
 * Moves the tokens of the escape board, one tick at a time. A tap only sets the heroine's target
 * and direction; her step then walks her from cell to cell, and each arrival picks the next cell
 * or settles the key and the exit. Chasers follow the cell she is heading to, set m_isFind on her
 * while they hunt, and start the board over when they touch her. Both kinds of token need initData
 * before their first step.
 */
#include "puzzles/escape.h"

#include <fmt/core.h>

#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"
#include "shell/audio.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kCatchReach = 0.3f;

/// One tick's walk of a token towards a cell. Returns whether it has arrived.
bool walkToCell(Node& token, const Node& cell, float speed) {
    // Scaling by the frame time keeps the pace the same at any frame rate. The token's depth is
    // left as it was.
    const float stride = speed * engine::frameTime();
    const Vec2 from = token.localPosition(), to = cell.localPosition();
    const Vec2 now(approach(from.x, to.x, stride), approach(from.y, to.y, stride));
    token.setLocalPosition({now, token.localPosition().z});
    return arrived(now.x, to.x) && arrived(now.y, to.y);
}

}  // namespace

void EscapeModeMapData::fields(Fields& field) {
    field("m_mapWCountW", m_mapWCountW);
    field("m_mapWCountH", m_mapWCountH);
    field("m_showDebug", m_showDebug);
    field("m_keiPosId", m_keiPosId);
    field("m_enemyPosId", m_enemyPosId);
    field("m_curSceneGameid", m_curSceneGameid);
}

void smallrole::fields(Fields& field) {
    field("skeletonAnimation", skeletonAnimation);
    field("walkSpeed", walkSpeed);
}

void smallrole::initData(smallGame& overlay, const BoardGrid& grid, int key) {
    m_overlay = overlay;
    m_grid = grid;
    keyPosId = key;
}

// Cells are found by the name that smallGame::addEscapeCell gives them, so the two must agree.
Node& smallrole::cell(int id) const { return m_overlay->m_layerData->at(fmt::format("map{}", id)); }

bool smallrole::isOver() const { return m_win || game::m_instance->m_smallGameWin; }

void smallrole::changeTargetMap(int tarid) {
    if (isOver()) return;
    playClick();
    // The first tap only brings the token onto the board. It has to hit the top row, and whichever
    // column it hits, the token enters at cell 0; walking on takes another tap.
    if (m_cruMapId == kOffBoard) {
        if (m_grid.row(tarid) != 0) return;
        m_cruMapId = m_targetMapId = m_lastPosId = 0;
        node().at("invitation").setActive(false);
    } else {
        if (!move(tarid)) return;
        m_targetMapId = tarid;
    }
    // A pulse that began in the middle of another would leave the cell shrunk.
    Node& target = cell(m_targetMapId);
    if (!engine::isTweening(target)) engine::tween(target).scale({0.92f, 0.92f, 1.f}, 0.1f).yoyo(2);
}

bool smallrole::move(int curid) {
    // Measured from the cell being headed to, not the one last reached, so a tap in mid-walk is
    // legal and the token turns only on a cell. On a board 5 wide, heading to 2 and tapping 7
    // gives down: it reaches 2, then goes on to 7.
    if (m_grid.row(curid) == m_grid.row(m_lastPosId))
        m_dir = curid >= m_lastPosId ? WalkDir::right : WalkDir::left;
    else if (m_grid.column(curid) == m_grid.column(m_lastPosId))
        m_dir = curid >= m_lastPosId ? WalkDir::down : WalkDir::up;
    else
        return false;
    return true;
}

void smallrole::step() {
    if (m_win) skeletonAnimation->setAnimationName("tongguan");
    if (isOver()) return;
    if (m_cruMapId != kOffBoard) {
        // A token at rest counts as arrived on every tick, which is how a new target gets picked
        // up.
        if (walkToCell(node(), cell(m_lastPosId), walkSpeed)) arrive();
        skeletonAnimation->setAnimationName(m_isFind ? "zhaoji" : "idle");
    }
    // Cleared after use; a chaser still hunting sets it again in its own step.
    m_isFind = false;
}

void smallrole::arrive() {
    // Recorded before walkOn moves m_lastPosId on, so the key and exit tests below look at the
    // cell reached and not the next one. The key is tested first, so a key on the last cell also
    // opens the way out there.
    m_cruMapId = m_lastPosId;
    if (m_lastPosId != m_targetMapId) walkOn();
    if (m_cruMapId == keyPosId && !m_haveKey) takeKey();
    if (m_cruMapId == m_grid.size() - 1 && m_haveKey) {
        m_win = true;
        m_overlay->toExit();
        playFanfare();
    }
}

void smallrole::walkOn() {
    if (m_dir == WalkDir::left || m_dir == WalkDir::right) {
        skeletonAnimation->node().setFlipped(m_dir == WalkDir::left);
        m_lastPosId += m_dir == WalkDir::left ? -1 : 1;
    } else {
        // Cells are numbered by rows, so a step down from 7 on a board 5 wide leads to 12.
        m_lastPosId += m_dir == WalkDir::up ? -m_grid.w : m_grid.w;
    }
}

void smallrole::takeKey() {
    // Set before the piece is looked up: a board without a key piece still grants the key, just
    // without the door's animation and the sound.
    m_haveKey = true;
    const NodeRef key = m_overlay->m_layerData->find("key");
    if (!key) return;
    key->setActive(false);
    m_door_skeletonAnimation->setAnimationName("openend");
    audionlogic::m_instance->PlaySceneSound("jiandaoju");
}

void smallrole::getCaught() {
    game::m_instance->showShake(0.3f);
    m_overlay->init(m_overlay->m_replayGameId);
    skeletonAnimation->setAnimationName("siwang");
    audionlogic::m_instance->PlaySceneSound("shibai");
}

void smallenemy::fields(Fields& field) {
    field("skeletonAnimation", skeletonAnimation);
    field("walkSpeed", walkSpeed);
}

void smallenemy::initData(int mapid, smallrole& hero) {
    m_curMapId = mapid;
    m_hero = hero;
}

void smallenemy::toMove() {
    // Cleared first, so that a chaser whose prey has left its row and column ends up with no
    // target and idles.
    m_targetMapId.reset();
    if (m_hero->m_cruMapId == smallrole::kOffBoard) return;
    const BoardGrid& grid = m_hero->grid();
    const int prey = m_hero->m_lastPosId;
    if (grid.row(prey) == grid.row(m_curMapId)) {
        // A prey on the chaser's own cell falls to the second branch. The column test there keeps
        // a chaser in the last column from stepping into the next row, as from 14 to 15 on a board
        // 5 wide.
        if (prey < m_curMapId)
            m_targetMapId = m_curMapId - 1;
        else if (grid.column(m_curMapId) < grid.w - 1)
            m_targetMapId = m_curMapId + 1;
    } else if (grid.column(prey) == grid.column(m_curMapId)) {
        m_targetMapId = m_curMapId + (prey < m_curMapId ? -grid.w : grid.w);
    }
}

void smallenemy::step() {
    if (m_hero->doomed() || m_hero->isOver()) return;
    if (!m_targetMapId) toMove();
    if (!m_targetMapId) return skeletonAnimation->setAnimationName("idle");

    const BoardGrid& grid = m_hero->grid();
    if (grid.row(*m_targetMapId) == grid.row(m_curMapId))
        skeletonAnimation->node().setFlipped(*m_targetMapId > m_curMapId);
    // The chaser is bound to its chosen cell until it gets there, and only then looks for the prey
    // again.
    if (walkToCell(node(), m_hero->cell(*m_targetMapId), walkSpeed)) {
        m_curMapId = *m_targetMapId;
        toMove();
    }
    skeletonAnimation->setAnimationName("yenxiao");
    m_hero->m_isFind = true;
    // Compares positions rather than cell numbers, so a catch can happen between cells. A chaser
    // without a target has returned above and catches nobody.
    if (Ctools::OnColliderHit(node().position(), m_hero->node().position(), kCatchReach, kCatchReach))
        m_hero->getCaught();
}

}  // namespace tamsel
