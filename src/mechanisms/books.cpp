/*
 * Turns the pages of two kinds of book by narrowing a sheet to nothing, changing its look, and
 * widening it again on the other side. Book::turnSheet moves m_pageId, locks the controls and runs
 * both halves, calling changeDataL or changeDataR in between. flipBook adds the depths of its
 * pieces, the strips linked to the pages and an ending in which the heroine enters. flipMiniBook
 * just swaps sprites and depths.
 */
#include "mechanisms/books.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "characters/npc.h"
#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/uses.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

// The second half starts 0.01 seconds after the first ends, which leaves room for the change of
// look while the sheet has no width. A turn takes 1.01 seconds in all.
constexpr float kHalfTurnSeconds = 0.5f, kSecondHalfDelay = 0.51f;
constexpr float kSheetDepth = 2.f, kSmallSheetDepth = 0.2f;  ///< Between one sheet and the next.
constexpr int kPageWithoutLinkedStrips = 2, kEndingPage = 3;
constexpr int kEndingSprite = 140;
constexpr int kSpritesPerTurn = 2;
constexpr float kAppearSeconds = 0.1f, kEntranceWalk = 2.f;

/// The switches that turn the pages one way, and their icons.
struct PageSwitch {
    std::string_view tag;
    int idle, pressed;
};
constexpr PageSwitch kForwardSwitch{"commonJhswitch", 36, 38}, kBackSwitch{"commonJhswitch3", 37, 39};

/// World depths of the cover and the three sheets.
using Depths = std::array<float, 4>;
constexpr std::array<std::string_view, 4> kPieces{"first", "page0", "page1", "page2"};
// The row is the open page, the column a piece in the order of kPieces. In row 1 the cover lies
// far back at 13, while page0, already turned, and page1, next to turn, share the front at 2.
constexpr std::array<Depths, 3> kRestingAtPage{{{2, 2, 5, 8}, {13, 2, 2, 8}, {13, 8, 2, 2}}};
// The row is the sheet that turns, in either direction. Row 1 keeps page1 in front at 2 and puts
// both of its neighbours at 8.
constexpr std::array<Depths, 2> kTurningSheet{{{13, 2, 5, 8}, {13, 8, 2, 8}}};
constexpr Depths kFinalTurn{13, 8, 5, 2};

void arrange(const Node& book, const Depths& depths) {
    for (std::size_t piece = 0; piece < kPieces.size(); ++piece) book.at(kPieces[piece]).setZ(depths[piece]);
}

/// A row that the table lacks leaves the depths as they are.
void arrange(const Node& book, std::span<const Depths> table, int row) {
    if (row >= 0 && row < std::ssize(table)) arrange(book, table[static_cast<std::size_t>(row)]);
}

/// Shows the switches pressed, and returns what lets them go: by then a turn may have hidden them from a search.
std::function<void()> press(const PageSwitch& kind) {
    std::vector<NodeRef> icons;
    for (const NodeRef& button : engine::findAllByTag(kind.tag)) icons.push_back(button->find("data/icon"));
    for (const NodeRef& icon : icons) showSprite(icon, kind.pressed);
    return [icons, idle = kind.idle] {
        for (const NodeRef& icon : icons) showSprite(icon, idle);
    };
}

// Empty entries are skipped, so a sheet may lack its "before" or "after" child.
void setAllActive(const std::vector<NodeRef>& nodes, bool active) {
    for (const NodeRef& node : nodes)
        if (node) node->setActive(active);
}

void showSide(const Node& sheet, bool turned) {
    setAllActive({sheet.find("before")}, !turned);
    setAllActive({sheet.find("after")}, turned);
}

/// The strips that move with the heroine's walk belong to the first two pages.
void showLinkedStrips(bool show) {
    // Going forward, this is asked after the turn, when m_doorCoutn already holds the new page, so
    // arriving at page 2 hides the strips. Going back, it is asked before the turn, while the old
    // page is still there, so leaving page 2 shows them.
    if (game::m_instance->m_doorCoutn == kPageWithoutLinkedStrips)
        setAllActive(mapData::m_instance->mode_linkMapS_world2, show);
}

void lockForTurn(bool locked) {
    game::m_instance->m_sysAction = locked;
    game::m_instance->m_changeMapLayer = locked;
}

}  // namespace

void Book::fields(Fields& field) {
    field("m_pageId", m_pageId);
    field("m_maxPageId", m_maxPageId);
}

bool Book::canTurn(bool dragLeft) const {
    // With m_maxPageId 4, dragging goes forward from pages 0 and 1 and stops at 2. The turn after
    // that belongs to actionFlip, which does not ask here.
    return Ctools::inWorld(node().position()) && (dragLeft ? m_pageId + 2 != m_maxPageId : m_pageId != 0);
}

Node& Book::sheet(int number) const { return node().at("page" + std::to_string(number)); }

float Book::frontDepth() const { return node().parent()->z(); }

void Book::turnSheet(bool dragLeft, std::function<void()> turned) {
    // From page 1, going forward turns sheet 1 and going back turns sheet 0.
    Node& page = sheet(dragLeft ? m_pageId : m_pageId - 1);
    // Changed before the tweens start. The callbacks therefore find the turning sheet at m_pageId
    // - 1 when going forward and at m_pageId when going back.
    m_pageId += dragLeft ? 1 : -1;
    lockForTurn(true);
    page.setZ(frontDepth());
    engine::tween(page).scaleX(0.f, kHalfTurnSeconds).ease(Ease::linear).then(this, [this, dragLeft] {
        dragLeft ? changeDataL() : changeDataR();
    });
    engine::tween(page)
        .scaleX(dragLeft ? -1.f : 1.f, kHalfTurnSeconds)
        .ease(Ease::linear)
        .delay(kSecondHalfDelay)
        .then(this, [turned = std::move(turned)] {
            lockForTurn(false);
            if (turned) turned();
        });
}

void flipBook::toFlip(bool dragLeft) {
    if (!canTurn(dragLeft)) return;
    if (dragLeft)
        turnForward();
    else
        turnBack();
    game::m_instance->m_doorCoutn = m_pageId;
}

void flipBook::turnForward() {
    // This has to come before turnSheet, since it picks its row by the page being left.
    // changePageOrderLayer runs after the turn and uses the page reached.
    reSetLayerL();
    turnSheet(true, [this, release = press(kForwardSwitch)] {
        release();
        showLinkedStrips(false);
        changePageOrderLayer();
    });
}

void flipBook::turnBack() {
    reSetLayerR();
    showLinkedStrips(true);
    turnSheet(false, [this, release = press(kBackSwitch)] {
        release();
        changePageOrderLayer();
    });
}

void flipBook::actionFlip() {
    // From page 2 this brings page2 to the front, and the turn then makes m_pageId 3, which
    // changeDataL treats as the ending.
    arrange(node(), kFinalTurn);
    turnSheet(true, [this] { meetWiseMan(); });
    game::m_instance->m_doorCoutn = m_pageId;
}

void flipBook::changePageOrderLayer() const { arrange(node(), kRestingAtPage, m_pageId); }

void flipBook::reSetLayerL() const { arrange(node(), kTurningSheet, m_pageId); }

void flipBook::reSetLayerR() const { arrange(node(), kTurningSheet, m_pageId - 1); }

void flipBook::changeDataL() const {
    Node& page = sheet(m_pageId - 1);
    // With m_maxPageId 4, the turned sheet goes 6 behind the front on reaching page 1 and 4 behind
    // on page 2. The ending page takes one more off and so lands at the front itself.
    const int sheetsInFront = m_maxPageId - m_pageId - (m_pageId == kEndingPage ? 1 : 0);
    page.setZ(frontDepth() + kSheetDepth * static_cast<float>(sheetsInFront));
    showSide(page, true);
    if (m_pageId >= kEndingPage) showSprite(page.find("back"), kEndingSprite);
}

void flipBook::changeDataR() const {
    Node& page = sheet(m_pageId);
    page.setZ(frontDepth() + kSheetDepth * static_cast<float>(m_pageId));
    showSide(page, false);
}

// Places the heroine half a screen to the left of the wise man and lets her walk in. If none is in
// view, she walks from where she stands.
void flipBook::meetWiseMan() const {
    player& heroine = *player::m_instance;
    for (const auto& wiseMan : engine::componentsByTag<npclogic>("cinemaNpc_zhizhe")) {
        const Vec3 place = wiseMan->node().position();
        if (!Ctools::inWorld(place)) continue;
        wiseMan->show(true);
        heroine.node().setPosition({place.x - data::kHalfScreenW, place.y, place.z});
        engine::tweenColor(*heroine.m_heroSprite, engine::kWhite, kAppearSeconds);
    }

    game::m_instance->m_showGameResult = false;
    game::m_instance->setGameState(GameState::game_play, 0.f);
    setAllActive(mapData::m_instance->m_enemyList, false);
    Utils::m_instance->m_mapId = 1;

    // Worked out after she has been placed, so the walk of 2 starts from her new position.
    heroine.targetMovePos = {heroine.node().x() + kEntranceWalk, 0.f};
    heroine.m_walkDir = WalkDir::right;
    heroine.setState(PlayState::walk);
    setAllActive({sheet(0), sheet(1)}, false);
}

void flipMiniBook::toFlip(bool dragLeft) {
    // Just the way back has switches to press; going forward passes no callback, which turnSheet
    // accepts.
    if (canTurn(dragLeft)) turnSheet(dragLeft, dragLeft ? nullptr : press(kBackSwitch));
}

void flipMiniBook::changeDataL() const {
    Node& page = sheet(m_pageId - 1);
    page.setZ(frontDepth() + kSmallSheetDepth * static_cast<float>(m_maxPageId - m_pageId));
    // A turn forward adds 2 and a turn back takes 2 off, so sprite 10 becomes 12 and then 10
    // again.
    showSprite(page, page.get<Sprite>()->spriteId() + kSpritesPerTurn);
}

void flipMiniBook::changeDataR() const {
    Node& page = sheet(m_pageId);
    page.setZ(frontDepth() + kSmallSheetDepth * static_cast<float>(m_pageId));
    showSprite(page, page.get<Sprite>()->spriteId() - kSpritesPerTurn);
}

}  // namespace tamsel
