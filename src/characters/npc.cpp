/*
 * Decides in each step whether an NPC offers the heroine its bubble, and plays the songs and
 * accompaniment of the singers. start() fits the reach box and the list of delivered props to the
 * kind of NPC; step() then asks wantsBubble(), shows or hides the tip and turns some kinds towards
 * her. Singers share one voice source and the level's current tune id, so a voice that is still
 * playing hides their bubbles and blocks the next song.
 */
#include "characters/npc.h"

#include <algorithm>
#include <utility>

#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/sound.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kTallReachY = 1.5f;

constexpr bool isScaler(NpcType type) { return type == NpcType::scaleSmall_top || type == NpcType::scaleSmall_bottom; }

constexpr bool isTalker(NpcType type) {
    return type == NpcType::talk || type == NpcType::playMusic || type == NpcType::toPlayEscapeGame ||
           type == NpcType::toPlayCinema;
}

SoundSource& voice() { return *audionlogic::m_instance->m_audio_npcSound; }

bool fallsSilentAfterLastSong() { return onLevel(17); }
bool gameNeedsProps() { return onLevel(15, 31); }

}  // namespace

void npclogic::fields(Fields& field) {
    field("graphicsRoot", graphicsRoot);
    field("m_type", m_type);
    field("m_soundClip", m_soundClip);
    field("m_needPropKeyType", m_needPropKeyType);
    field("m_gameId", m_gameId);
    field("m_loadingShow", m_loadingShow);
    field("m_playCinemaId", m_playCinemaId);
    field("m_cinemaPlayOnce", m_cinemaPlayOnce);
    m_tip.fields(field);
}

// Runs in wake() and again in start(). A skeleton or root set earlier stays if the search finds
// nothing, and "data" wins over "Graphics" when both exist.
void npclogic::findArt() {
    if (const Ref<Skeleton> skeleton = node().getInChildren<Skeleton>()) skeletonAnimation = skeleton;
    for (const std::string_view name : {"Graphics", "data"})
        if (const NodeRef art = node().find(name)) graphicsRoot = art;
}

void npclogic::start() {
    findArt();
    m_tip.measure(node());
    // New entries are false, so each wanted prop starts as not delivered. The two lists must keep
    // equal lengths, as they are read by the same index.
    m_finish.resize(m_needPropKeyType.size());
    if (!m_loadingShow) show(false);
    if (isTalker(m_type)) {
        m_tip.m_boxCollider2d.x = data::m_showHitBoxColW;
        m_tip.m_tipIcon = SwitchTipIcon::talk;
    }
    if (const Ref<BoxCollider> box = node().get<BoxCollider>()) {
        box->setEnabled(isScaler(m_type));
        box->setSize(m_tip.m_boxCollider2d);
    }
    // This comes after the collider took its size, so only the reach of the bubble grows tenfold.
    if (hailsFromAfar()) m_tip.m_boxCollider2d.x = 10.f * data::m_showHitBoxColW;
    if (m_type == NpcType::pingjia) setEnabled(false);
}

bool npclogic::hailsFromAfar() const { return inSubScene(31, 0) && node().name() == "npcyu"; }

void npclogic::step() {
    if (gamePaused() || !player::m_instance) return hideTip();
    // Runs whether or not she is near, so the accompaniment does not depend on the bubble.
    if (m_type == NpcType::playMusic) keepAccompaniment();
    if (wantsBubble())
        showBubble();
    else
        hideTip();
    if (turnsToHeroine()) face(heroineNode().x() < node().x() ? WalkDir::left : WalkDir::right);
}

bool npclogic::wantsBubble() const {
    const game& level = *game::m_instance;
    const bool near = m_tip.inReach(node());
    switch (m_type) {
        case NpcType::talk:
        case NpcType::samemap_muji:
        case NpcType::pingjia:
        case NpcType::pingguoguai: return near;
        // Where fallsSilentAfterLastSong() holds, the bubble goes once the songs run out;
        // elsewhere it stays on offer.
        case NpcType::playMusic: return near && !voice().isPlaying() && (hasSongLeft() || !fallsSilentAfterLastSong());
        // While the wanted prop is on show the bubble stays away; showTipOnComplete() lets it
        // return.
        case NpcType::prop: return near && !isfinish() && !showPropTipAction;
        case NpcType::toPlayGame: return near && !inputLocked() && (!gameNeedsProps() || isGetAllProp());
        case NpcType::toPlayEscapeGame: return near && !inputLocked();
        case NpcType::toPlayCinema: return wantsStoryBubble();
        case NpcType::scaleSmall_top:
        case NpcType::scaleSmall_bottom:
            // The reach is taller here than the tip's own box: the width is kept, but the height
            // is kTallReachY.
            return Ctools::OnColliderHit(node().position(), heroineNode().position(), m_tip.m_boxCollider2d.x,
                                         kTallReachY) &&
                   !voice().isPlaying();
        case NpcType::zhangyu: return m_tip.inReach(node(), kTallReachY) && level.m_finishSmallGame2;
        case NpcType::chuanzhang: return m_tip.inReach(node(), kTallReachY) && level.m_finishSmallGame1;
        // Here m_gameId is the page on which the NPC is active, compared with the level's current
        // count.
        case NpcType::pintu: return near && level.m_doorCoutn == m_gameId;
    }
    return false;
}

bool npclogic::wantsStoryBubble() const {
    // In these places the edge arrow and a won level also hold the bubble back; elsewhere reach
    // alone decides.
    const bool canBeHidden = inSubScene(7, 1) || onLevel(31);
    return canBeHidden ? m_tip.gateOpen(node(), {.heedsEdgeArrow = true, .heedsWin = true}) : m_tip.inReach(node());
}

bool npclogic::turnsToHeroine() const {
    if (m_type == NpcType::toPlayCinema) return !storyIsScenery();
    return m_type == NpcType::samemap_muji || m_type == NpcType::pingjia || m_type == NpcType::pingguoguai;
}

bool npclogic::storyIsScenery() { return inSubScene(24, 0); }

void npclogic::showBubble() {
    constexpr Vec2 kBesideMouth{-1.1f, 0.f};
    // Only the NPC that hails from afar has its bubble moved, 1.1 to the left and up by the tip
    // offset.
    if (!m_tip.show(*this, TipType::npc) || !hailsFromAfar()) return;
    Node& bubble = *m_tip.node();
    bubble.setXY(Vec2(bubble.position()) + kBesideMouth + Vec2(0.f, m_tip.m_tipOffsetPosH));
}

void npclogic::show(bool show) {
    if (!show) hideTip();
    setPresent(show);
}

void npclogic::playAnimation(std::string_view name) {
    if (skeletonAnimation) setClip(name);
}

void npclogic::playOpenDoorAnim(bool open) {
    if (skeletonAnimation) skeletonAnimation->playThenLoop(open ? "open" : "guanbi", open ? "openidle" : "guanbiidle");
}

// An empty list counts as finished, so a collector that wants nothing shows no bubble.
bool npclogic::isfinish() const { return std::find(m_finish.begin(), m_finish.end(), false) == m_finish.end(); }

// Asks what she carries now, not what was delivered. It is true when nothing is wanted.
bool npclogic::isGetAllProp() const {
    return std::all_of(m_needPropKeyType.begin(), m_needPropKeyType.end(),
                       [](propKeyType wanted) { return game::m_instance->carries(wanted); });
}

// cmp_less compares the signed id with the unsigned size by value. With two clips, tunes 0 and 1
// have a song and tune 2 has none.
bool npclogic::hasSongLeft() const { return std::cmp_less(mapData::m_instance->m_curMusicId, m_soundClip.size()); }

// Called in each unpaused step, so the accompaniment comes back by itself when a song ends, until
// the tunes run out or the end scene's sound plays.
void npclogic::keepAccompaniment() const {
    if (!voice().isPlaying() && !inputLocked() && hasSongLeft() && !game::m_instance->m_endSceneSoundPlay)
        audionlogic::m_instance->PlaySound_smallgame("background4");
}

void npclogic::PlaySound() {
    if (!Utils::m_instance->m_soundEnabled || voice().isPlaying()) return;
    if (hasSongLeft()) {
        voice().clip = m_soundClip.at(static_cast<std::size_t>(mapData::m_instance->m_curMusicId));
        voice().play();
    }
    // The accompaniment stops even when no song is left to replace it.
    audionlogic::m_instance->StopSound_smallgame();
}

}  // namespace tamsel
