/*
 * Settles a dragged strip when the finger lifts, then ends the drag. OnFingerUp picks the strip
 * and the snap width, snapStrip slides the strip, its followers and its partner to their places,
 * and dragEndOnComplete clears the drag's flags and runs what the level or mode does after a drag.
 * Without a snap width or a strip, the drag ends at once where it stands.
 */
#include <cmath>

#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr float kSnapSeconds = 0.1f, kRatchetSeconds = 0.5f;

// Drops whatever is below a hundredth, so that tiles are counted in whole numbers: 1.239 becomes
// 123.
int hundredths(float length) { return static_cast<int>(length * 100.f); }

/// The strip of lamps always moves on to the next tile, however little it was dragged.
bool ratchets(const Node& strip) {
    return (inSubScene(5, 0) || inSubScene(5, 3)) && strip.layer() == data::LayerId_map3 &&
           strip.layer() != player::m_instance->m_standMapLayerId;
}

}  // namespace

void game::OnFingerUp(const engine::FingerUp& /*up*/) {
    m_dragRefused = false;
    // The flag stays set until dragEndOnComplete, so a second release during the snap is ignored.
    if (!m_dragMap || fixCruMpaPosAction) return;
    fixCruMpaPosAction = true;
    const float width = mapData::m_instance ? mapData::m_instance->snapWidth() : mapData::kNoSnap;
    const NodeRef strip = findStrip(m_moveMapid);
    if (width == mapData::kNoSnap || !strip) return dragEndOnComplete();
    snapStrip(*strip, width);
}

void game::snapStrip(Node& strip, float width) {
    const int distance = hundredths(std::abs(m_lastMapPos.x - strip.x())), tile = hundredths(width);
    // A width below a hundredth would otherwise divide by zero.
    const int wholeTiles = tile == 0 ? 0 : distance / tile;
    const bool pastHalf = distance - wholeTiles * tile >= hundredths(width * 0.5f);
    const bool ratchet = ratchets(strip);
    // With a width of 2, a drag of 3.25 to the right gives 325 / 200 = 1 whole tile and 125 left
    // over, which is past 100, so the strip goes on to 2 tiles, or 4 units. With fixPos set it
    // goes back to 1 tile, unless it ratchets.
    const int tiles = wholeTiles + (ratchet || (pastHalf && !fixPos) ? 1 : 0);
    const float offset = static_cast<float>(strip.x() < m_lastMapPos.x ? -tiles : tiles) * width;
    const float target = m_lastMapPos.x + offset;

    // The others go first, so that all are in place when the drag's end looks at them.
    if (!ratchet)
        for (const NodeRef& follower : followersOf(strip)) engine::tween(*follower).moveX(target, kSnapSeconds);
    // The partner mirrors the drag, so it takes the same offset from its own starting place with
    // the sign reversed.
    if (const NodeRef partner = partnerStrip())
        engine::tween(*partner).moveX(m_lastDoubleMapPos.x - offset, kSnapSeconds);
    engine::tween(strip).moveX(target, ratchet ? kRatchetSeconds : kSnapSeconds).then(this, &game::dragEndOnComplete);
}

void game::dragEndOnComplete() {
    if (dragLessonPending()) m_teach_useDragMap = true;
    m_moveMapid = -1;
    dragDelay = true;
    m_waterToTopPoin = fixCruMpaPosAction = m_dragMap = teachTip = fixPos = false;
    audionlogic::m_instance->StopSound_tamselMove();
    if (player::m_instance) player::m_instance->showTip();

    if (!mapData::m_instance) return;
    if (mapData::inMode(GameMode::changeLight)) mapData::m_instance->dragMoveEnd_changLightMode();
    if (mapData::inMode(GameMode::pintu)) pairRabbitHalves();
    if (inSubScene(24, 1)) dragEnd_level_26();
    if (onLevel(30)) dragEnd_level_30();
}

}  // namespace tamsel
