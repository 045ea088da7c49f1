/*
 * Maps an item to a sprite number by its place in a fixed table, for a thought bubble and for the
 * slots of a bar. The bubble starts folded flat, unfolds, folds up again after a delay and then
 * destroys its own node, running an optional callback when the fold ends.
 */
#include "heroine/prop_icons.h"

#include <algorithm>
#include <array>

#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "shell/data.h"

namespace tamsel {
namespace {

using enum propKeyType;

// Items in the order of their sprite numbers.
constexpr std::array kBubbleSprites{prop1, prop2, prop3, prop4, talk_rabbit_1, talk_rabbit_2};
// The index is the number, so an entry put in the middle renumbers those after it. The order is
// not alphabetical or numeric: egg3 is 13 and egg2 is 14.
constexpr std::array kBarSprites{
    prop1,   prop2, prop3, prop4, prop5,       prop6,   prop7,     lockkey, waterObstacl, chaxiao,    yaoshi,
    jiandao, egg1,  egg3,  egg2,  yiliaoxiang, qiaogan, xibingTui, yachi,   maozi,        hua,        book1,
    book2,   book3, book4, book5, book6,       apple,   pintu1,    pintu2,  pintu3,       boshiBook1, boshiBook2};

constexpr Vec3 kFolded{0.f, 0.f, 1.f};
constexpr float kUnfoldSeconds = 0.5f;
constexpr float kFoldsAfter = 2.f;
// The fold starts at 2 s and takes 0.5 s, so it ends at 2.5 s. The node must outlive that, or the
// callback would be lost with it.
constexpr float kBubbleLife = 3.1f;

/// An item that is not listed shows sprite 0.
template <std::size_t Size>
int spriteOf(propKeyType item, const std::array<propKeyType, Size>& sprites) {
    const auto found = std::find(sprites.begin(), sprites.end(), item);
    // 0 is also the number of prop1 in both tables, so an unlisted item looks like prop1.
    return found == sprites.end() ? 0 : static_cast<int>(found - sprites.begin());
}

}  // namespace

void propTip::fields(Fields& field) { field("m_data", m_data); }

void propTip::wake() { m_data->setLocalScale(kFolded); }

void propTip::show(std::function<void()> action, propKeyType propid) {
    m_data->at("icon").get<Sprite>()->setSpriteId(spriteOf(propid, kBubbleSprites));
    m_data->setLocalScale(kFolded);
    engine::tween(*m_data).scale(Vec3(1.f), kUnfoldSeconds);
    const engine::Tween fold = engine::tween(*m_data).scale(kFolded, kUnfoldSeconds).delay(kFoldsAfter);
    if (action) fold.then(this, std::move(action));
    node().destroyAfter(kBubbleLife);
}

void propTipUi::fields(Fields& field) { field("m_icon", m_icon); }

void propTipUi::setSpriteId(propKeyType m_curkeyTye) {
    // boshiBook3 has no entry and would fall back to sprite 0, so it borrows number 32 from
    // boshiBook2.
    m_icon->setSpriteId(spriteOf(m_curkeyTye == boshiBook3 ? boshiBook2 : m_curkeyTye, kBarSprites));
    for (const Ref<Sprite>& sprite : node().getAllInChildren<Sprite>()) sprite->node().setLayer(data::LayerId_ui);
}

}  // namespace tamsel
