/*
 * Runs the tappable icon over a usable object, and the ring that marks a tap. The icon goes from
 * hidden to shown to hiding and back, and takes touches only while shown and while its owner is
 * enabled. A touch uses the owner at once, starts a climb, or sends the heroine walking with a
 * callback that uses the owner later.
 */
#include "heroine/tip.h"

#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "heroine/tip_uses.h"
#include "level/controller.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr Vec3 kShownScale{1.25f, 1.25f, 1.f};
constexpr Vec3 kPulseScale{1.35f, 1.35f, 1.f};
constexpr float kHideSeconds = 0.3f;
constexpr float kPulseSeconds = 0.1f;

bool approachesAreMeasured() { return inSubScene(16, 1); }

// Tested at the moment of use, since the owner may have been destroyed or disabled while she was
// walking.
void useIfEnabled(const Ref<Component>& owner, TipType type) {
    if (owner && owner->enabled()) useTipOwner(owner->node(), type);
}

}  // namespace

void tip::init(Component& owner, TipType tipType) {
    m_jhObj = owner;
    m_tipType = tipType;
}

void tip::start() {
    m_icon = node().find("icon");
    // Calls to show before this point returned early for want of m_icon, so the first showing
    // happens here.
    show(true);
}

void tip::step() {
    if (!ownerEnabled()) show(false);
}

// A request that does not fit the current phase is dropped, so owners may repeat theirs on every
// tick without restarting an animation.
void tip::show(bool show) {
    if (!m_icon) return;
    if (show && m_phase == Phase::hidden && ownerEnabled()) {
        m_phase = Phase::shown;
        showCur();
        m_icon->setLocalScale(kShownScale);
        node().get<BoxCollider>()->setEnabled(true);
    } else if (!show && m_phase == Phase::shown) {
        m_phase = Phase::hiding;
        node().get<BoxCollider>()->setEnabled(false);
        // A pulse may still be running and would fight the shrinking over the same scale.
        engine::killTweens(*m_icon);
        engine::tween(*m_icon).scale(Vec3(0.f), kHideSeconds).ease(Ease::inBack).then(this, [this] {
            m_phase = Phase::hidden;
            hideCur();
        });
    }
}

void tip::onTouch() {
    if (!shown() || !ownerEnabled()) return;
    pulse();
    switch (const TipApproach approach = approachFor(m_jhObj->node(), m_tipType)) {
        case TipApproach::atOnce: delayHit(); break;
        case TipApproach::climb: player::m_instance->toClimbLadder(m_tipType, node().x()); break;
        case TipApproach::walk:
        case TipApproach::walkAndReach:
            // The tip itself may be gone by the time she arrives.
            game::m_instance->toGetProp(
                node(), [owner = m_jhObj, type = m_tipType] { useIfEnabled(owner, type); },
                approach == TipApproach::walkAndReach);
    }
    // Holds her x at the time of the touch on the one sub-scene that measures approaches, and 0
    // elsewhere.
    Utils::m_instance->m_toGetPropCurPos = approachesAreMeasured() ? player::m_instance->node().x() : 0.f;
}

void tip::pulse() {
    // Starting again from the shown scale keeps quick repeated touches from leaving the icon at a
    // size in between.
    engine::killTweens(*m_icon);
    m_icon->setLocalScale(kShownScale);
    engine::tween(*m_icon).scale(kPulseScale, kPulseSeconds).yoyo(2);
}

void tip::delayHit() const { useIfEnabled(m_jhObj, m_tipType); }

void taptip::fields(Fields& field) {
    field("m_cir", m_cir);
    field("m_point", m_point);
}

// The ring fades from 0.5 to 1 s while the point turns black; the point then fades until 1.4 s.
// That tween ends last, so it is the one that destroys the node.
void taptip::init() {
    engine::tween(*m_cir).scale({1.3f, 1.3f, 1.f}, 0.8f);
    engine::tweenColor(*m_cir->get<Sprite>(), engine::kWhite.withAlpha(0.f), 0.5f).delay(0.5f);
    Sprite& point = *m_point->get<Sprite>();
    engine::tweenColor(point, engine::kBlack, 0.5f).delay(0.5f);
    engine::tweenColor(point, engine::kBlack.withAlpha(0.f), 0.4f).delay(1.f).then(this, &taptip::onComplete);
}

}  // namespace tamsel
