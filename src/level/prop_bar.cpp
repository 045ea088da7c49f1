/*
 * Sends the heroine to a prop, keeps the set of props she holds and mirrors it in a row of slots.
 * toGetProp stores a callback that toUseProp later runs. addPropKey and delPropKey change the set
 * first and the slots after it; a slot carries the enum name of its prop, by which it is found
 * again for removal.
 */
#include <utility>

#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "heroine/mirror_heroine.h"
#include "heroine/player.h"
#include "heroine/prop_icons.h"
#include "level/controller.h"
#include "level/fly_in.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr std::string_view kSlotTemplate = "switch/propuitip";
constexpr float kSlotSpacing = 1.15f;
constexpr float kPickUpSeconds = 0.6f;

// The kinds from prop1 to prop4, both included, are held without a slot in the bar.
bool hasSlot(propKeyType kind) { return kind < propKeyType::prop1 || kind > propKeyType::prop4; }

// Slots run leftwards from the x of "BC/data": index 0 stands on it, index 2 stands 2.3 to its
// left.
float slotX(const Node& ui, std::size_t index) {
    return ui.at("BC/data").x() - kSlotSpacing * static_cast<float>(index);
}

void closeUpSlots(const Node& ui) {
    const Node& bar = ui.at("TL/data");
    // Counts only the children that are slots, so that other nodes in the bar leave no hole in the
    // row.
    std::size_t index = 0;
    for (const NodeRef& slot : bar.children())
        if (slot->get<propTipUi>()) slot->setPosition({slotX(ui, index++), slot->y(), bar.z()});
}

/// On level 15 the one who waits for the props shows each as it is found.
void showOnCollectors(propKeyType kind) {
    for (const NodeRef& collector : engine::findAllByTag("npc")) {
        const NodeRef picture = collector->find(engine::enumName(kind));
        if (!picture) continue;
        // Starts from nothing, so that the tween has the whole picture to grow.
        picture->setLocalScale({0.f, 0.f, 1.f});
        engine::tween(*picture).scale(Vec3(1.f), 0.5f).ease(Ease::outBack);
        picture->setActive(true);
    }
}

}  // namespace

void game::toGetProp(Node& source, Callback callback, bool showGetPropAction) {
    m_curTarPropObj = source;
    m_usePropActionCallBack = showGetPropAction;
    if (m_showMirrPlayer) {
        for (const NodeRef& figure : m_mirrPlayer) {
            // Empty entries and figures outside the world get no target and keep their state.
            if (!figure || !Ctools::inWorld(figure->position())) continue;
            figure->get<playerMirr>()->m_targetPos = source.position();
            figure->get<playerMirr>()->m_state = PlayState::toGetProp;
        }
    } else {
        player::m_instance->targetMovePos = source.position();
        player::m_instance->setState(PlayState::toGetProp);
    }
    // Replaces a callback that has not run yet; that one is then dropped.
    OnGetPropEventCallBack = std::move(callback);
}

void game::toUseProp() {
    // The member is emptied before the call, so the callback runs once at most and may itself
    // store a new one through toGetProp.
    if (const Callback use = std::exchange(OnGetPropEventCallBack, {})) use();
}

void game::addPropKey(propKeyType kind) {
    if (kind == propKeyType::none) engine::logWarning("KeyType == null");
    // A prop already held ends here, without sound, slot or change of state.
    if (!m_dict_getPropKeyList.insert(kind).second) return;
    audionlogic::m_instance->PlaySceneSound("jiandaoju");
    flyIn(kSlotTemplate, 2.f).get<propTipUi>()->setSpriteId(kind);
    if (hasSlot(kind)) addPropSlot(kind);

    // Stays set for the 0.6 seconds of the pick-up; the timer below clears it and returns her to
    // idle.
    m_sysAction = true;
    player::m_instance->setState(PlayState::getProp);
    after(kPickUpSeconds, [this] {
        m_sysAction = false;
        player::m_instance->setState(PlayState::idle);
    });
    if (onLevel(15)) showOnCollectors(kind);
}

void game::addPropSlot(propKeyType kind) {
    Node& bar = layer_ui->at("TL/data");
    // The prop is already in the set when this runs, so the size is at least 1 and the index
    // cannot wrap below 0.
    const Vec3 at{slotX(*layer_ui, m_dict_getPropKeyList.size() - 1), layer_ui->at("BC/data").y() - 0.1f, bar.z()};
    Node& slot = engine::instantiate(Utils::m_instance->load(kSlotTemplate), at, bar);
    slot.setName(engine::enumName(kind));
    slot.get<propTipUi>()->setSpriteId(kind);
}

void game::delPropKey(propKeyType kind) {
    if (m_dict_getPropKeyList.erase(kind) == 0) return;
    engine::logInfo(engine::enumName(kind));
    // A kind without a slot finds nothing here, but the rest of the removal still runs.
    if (const NodeRef slot = layer_ui->at("TL/data").find(engine::enumName(kind))) slot->destroy();
    delPropKeyOnComplete();
}

void game::delPropKeyOnComplete() {
    m_sysAction = false;
    player::m_instance->setState(PlayState::idle);
    // The places are worked out when the timer fires, from the slots in the bar by then, so two
    // quick removals still end in one closed row.
    after(0.15f, [this] { closeUpSlots(*layer_ui); });
}

}  // namespace tamsel
