/*
 * Creates the tips, bubbles and hints that appear over things in the scene. Most go through
 * makeOver(), which makes them children of their source. Some run on timers, and those for the
 * teaching hint look at the game's state again when they fire.
 */
#include "engine/renderer.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "heroine/prop.h"
#include "heroine/prop_icons.h"
#include "level/controller.h"
#include "shell/current_level.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

/// By SwitchTipIcon.
constexpr std::array kTipSprites{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 26, 25};

Node& makeOver(Node& source, const std::string& path, float height, float z) {
    return engine::instantiate(Utils::m_instance->load(path), {source.x(), source.y() + height, z}, source);
}

// Needs the heroine to exist already, as her instance is dereferenced.
float inFrontOfHeroine() { return player::m_instance->node().z() - 1.f; }

void flashIcon(prop& item) {
    const NodeRef icon = item.node().find("icon");
    if (!icon) return;
    icon->setActive(true);
    Sprite& sprite = *icon->get<Sprite>();
    // Begins transparent, so that the icon fades in first; after the repeats it is hidden again.
    sprite.color = engine::kWhite.withAlpha(0.f);
    engine::tweenColor(sprite, engine::kWhite, 0.6f).yoyo(6).then(&item, [icon] { icon->setActive(false); });
}

}  // namespace

Node& game::addTip(Node& source, float offsetH, SwitchTipIcon typeicon) {
    Node& made = makeOver(source, "eff/tipJH", offsetH + 0.4f, inFrontOfHeroine());
    const auto icon = static_cast<std::size_t>(typeicon);
    // A negative value becomes a huge std::size_t, so one comparison covers both ends. Anything
    // out of range gets the first sprite.
    setSprite(made.at("icon"), kTipSprites[icon < kTipSprites.size() ? icon : 0]);
    return made;
}

Node& game::addEnemyFightTip(Node& source, float offsetH) {
    return makeOver(source, "cinema/biaoqing/0", offsetH, inFrontOfHeroine());
}

void game::addPropTip(Node& source, Callback action, propKeyType propid) {
    makeOver(source, "switch/proptip", 0.f, source.z() - 0.1f).get<propTip>()->show(std::move(action), propid);
}

void game::addBiaoqing(Node& source, Callback /*action*/, int id) {
    constexpr Vec3 kShrunk{0.f, 0.f, 1.f};
    const NodeRef bubble =
        makeOver(source, "cinema/biaoqing/" + std::to_string(id), data::Tile_W * 0.8f, source.z() - 0.1f);
    bubble->setLocalScale(kShrunk);
    engine::tween(*bubble).scale(Vec3(1.f), 0.3f).ease(Ease::outBack);
    // Both tweens are started now and this one waits: the bubble is grown after 0.3 seconds,
    // shrinks from 1.3 to 1.6, and is then deactivated, not removed.
    engine::tween(*bubble).scale(kShrunk, 0.3f).delay(1.3f).then(this, [bubble] { bubble->setActive(false); });
}

void game::showTeachTip() {
    if (!inSubScene(0, 1)) return;
    after(5.f, [this] {
        // Five seconds on she may have left the scene or picked the thing up, so both are tested
        // at this point.
        if (!inSubScene(0, 1) || carries(propKeyType::chaxiao)) return;
        for (const auto& item : engine::componentsByTag<prop>("prop1")) flashIcon(*item);
    });
}

void game::addPoints() {
    after(0.8f, [this] { addeff("tapTip", {0.f, -2.64f}); });
    after(1.1f, [this] { addeff("tapTip", {4.8f, 0.3f}); });
}

}  // namespace tamsel
