/*
 * Offers items to the heroine and carries out what using one does: it changes her size, puzzles
 * her, goes into her possession or changes places with a book on a shelf. Each step decides
 * whether the tip may show, and OnHitEnter then acts on m_propId. Copies of an item form a group
 * and are changed together. For a shelf slot, m_propId is the book that stands in it, and each use
 * ends with a check whether the shelf is in order.
 */
#include "heroine/prop.h"

#include <fmt/core.h>

#include <algorithm>

#include "cutscenes/ids.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "heroine/motion.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/cupboard.h"
#include "mechanisms/groups.h"
#include "mechanisms/lifts.h"
#include "puzzles/labels.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kReachY = 0.2f;
constexpr int kBooks = 6;
constexpr int kShelfSlots = 7;
constexpr int kShelfSpriteBase = 115;

bool cannotTakeFromLifts() { return inSubScene(2, 1); }
bool keyLiesInHolder() { return inSubScene(14, 1); }
bool keyLiesInCupboard() { return inSubScene(2, 1) || inSubScene(16, 1); }

// This and its inverse below need book1 to book6 to be consecutive in the enum: book3 gives 3, and
// 3 gives book3 again.
constexpr int bookNumber(propKeyType book) { return static_cast<int>(book) - static_cast<int>(propKeyType::book1) + 1; }
constexpr propKeyType bookWithNumber(int number) {
    return static_cast<propKeyType>(static_cast<int>(propKeyType::book1) + number - 1);
}
constexpr bool isBook(propKeyType item) { return item >= propKeyType::book1 && item <= propKeyType::book6; }

propKeyType carriedBook() {
    // The lowest number wins if several books are carried.
    for (int number = 1; number <= kBooks; ++number)
        if (game::m_instance->carries(bookWithNumber(number))) return bookWithNumber(number);
    return propKeyType::none;
}

std::vector<Ref<prop>> shelfSlots() {
    std::vector<Ref<prop>> slots;
    for (int number = 1; number <= kShelfSlots; ++number)
        for (const Ref<prop>& slot : engine::componentsByTag<prop>(fmt::format("slidingdoor{}", number)))
            slots.push_back(slot);
    return slots;
}

bool showsWrongBook(const Ref<prop>& slot) {
    const Ref<noteid> label = slot->node().get<noteid>();
    // A slot without a label or outside the world never counts as wrong, so copies out of view
    // cannot hold up the solution.
    return label && Ctools::inWorld(slot->node().position()) && label->m_playNoteId != bookNumber(slot->m_propId);
}

void checkShelf() {
    const std::vector<Ref<prop>> slots = shelfSlots();
    if (std::any_of(slots.begin(), slots.end(), showsWrongBook)) return;
    for (const Ref<prop>& slot : slots) slot->setEnabled(false);
    game::m_instance->m_finishSmallGame1 = true;
    Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_126);
}

/// What held the key reacts to losing it.
void releaseKey(const Node& key) {
    const NodeRef parent = key.parent();
    if (!parent) return;
    if (const NodeRef holder = parent->find("action"); holder && keyLiesInHolder()) {
        holder->get<Skeleton>()->queue("open", false);
        holder->get<Skeleton>()->queue("openidle", true);
    }
    if (const NodeRef furniture = parent->parent();
        furniture && keyLiesInCupboard() && Ctools::inWorld(furniture->position()))
        if (const Ref<cupboard> found = furniture->get<cupboard>()) found->OnHitEnter();
}

}  // namespace

void prop::fields(Fields& field) {
    field("m_propId", m_propId);
    m_tip.fields(field);
}

void prop::step() {
    if (game::m_instance->m_showMirrPlayer && game::m_instance->m_dragMap) return m_tip.drop();
    if (m_tip.paused()) return;
    m_tip.showIf(m_tip.gateOpen(node(), {.reachY = kReachY, .servesMirror = true}) && isFree(), *this, TipType::prop);
}

bool prop::isFree() const {
    // This book is not on offer while something with a smaller z, and so in front of it, covers
    // the point half a tile above it.
    if (m_propId == propKeyType::boshiBook3) {
        const NodeRef cover = engine::probe({node().x(), node().y() + data::Tile_W * 0.5f});
        if (cover && cover->z() < node().z()) return false;
    }
    // The lift is found from the floor under her feet, two parents up. In the air m_hitRoad is
    // empty, so no lift is found and the item stays free.
    return !(cannotTakeFromLifts() && carrierOf<updownSwitch>(player::m_instance->m_hitRoad));
}

void prop::OnHitEnter() {
    game::m_instance->m_curUsePropType = m_propId;
    if (m_propId == propKeyType::cake)
        player::m_instance->setBodyState(PlayerBodyState::big);
    else if (m_propId == propKeyType::drug)
        player::m_instance->setBodyState(PlayerBodyState::small);
    else if (m_propId == propKeyType::bookErrUnKnow)
        player::m_instance->setState(PlayState::unknow);
    else if (isBook(m_propId))
        useBookSlot();
    else
        pickUp();
}

void prop::pickUp() {
    // Only a key whose node has a tag of its own makes its holder or cupboard react.
    const bool isTaggedKey = m_propId == propKeyType::yaoshi && !node().hasTag(engine::kUntagged);
    for (const NodeRef& copy : groupOf(node())) {
        copy->setActive(false);
        if (isTaggedKey) releaseKey(*copy);
    }
    game::m_instance->addPropKey(m_propId);
}

void prop::useBookSlot() {
    m_tip.hide();
    // With empty hands she takes the book; otherwise the one she carries goes into the slot in
    // exchange.
    if (const propKeyType carried = carriedBook(); carried == propKeyType::none)
        pickUp();
    else
        swapBookFor(carried);
    checkShelf();
}

void prop::swapBookFor(propKeyType carried) {
    game::m_instance->delPropKey(carried);
    // This must come before the loop, which overwrites m_propId throughout the group. If she
    // carries book2 and the slot holds book5, she ends with book5, and the slots hold book2 with
    // sprite 115 + 2 = 117.
    game::m_instance->addPropKey(m_propId);
    for (const Ref<prop>& slot : groupOf<prop>(node())) {
        slot->m_propId = carried;
        slot->node().at("data/icon").get<Sprite>()->setSpriteId(kShelfSpriteBase + bookNumber(carried));
    }
    const Ref<noteid> label = node().get<noteid>();
    // The sound tells the player that the book just put down matches the number on this slot's
    // label.
    if (label && label->m_playNoteId == bookNumber(carried)) audionlogic::m_instance->PlaySoundKeyPress();
}

}  // namespace tamsel
