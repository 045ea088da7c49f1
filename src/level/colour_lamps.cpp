/*
 * Swaps the two lamps in view and opens doors when their colours match. changLightPos slides the
 * pair past each other, exchanges their parents and holds m_sysAction until the slide ends.
 * dragMoveEnd_changLightMode finds its pair by the same test and compares colours. Both do nothing
 * unless two lamps qualify.
 */
#include <cmath>
#include <utility>

#include "engine/collider.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/tagged.h"
#include "mechanisms/lights.h"
#include "shell/audio.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

using Lamps = std::vector<Ref<changeModeLight>>;

constexpr float kSwapSeconds = 0.8f;

/// The first two lamps that pass a test; none unless there are two.
template <class Test>
Lamps findPair(Test&& test) {
    Lamps lamps = engine::componentsByTag<changeModeLight>(data::tag_changeLight);
    std::erase_if(lamps, [&](const auto& lamp) { return !test(*lamp); });
    // One match leaves an empty list and three leave the first two, so callers need only test
    // empty() before they use lamps[0] and lamps[1].
    lamps.resize(lamps.size() < 2 ? 0 : 2);
    return lamps;
}

/// On screen, and hidden by no strip.
Lamps lampsInTheSpots() {
    return findPair([](const changeModeLight& lamp) {
        const Vec2 at = lamp.node().position();
        const NodeRef hit = engine::probe({at.x, at.y + data::roadBoxColHalfH});
        return Ctools::inWorld(at) && hit && hit->hasTag(data::tag_changeLight);
    });
}

void changeParentTrans(Node& first, Node& second) {
    const NodeRef firstParent = first.parent();
    first.setParent(second.parent());
    second.setParent(firstParent);
}

}  // namespace

void mapData::changLightPos() {
    const Lamps lamps = lampsInTheSpots();
    if (lamps.empty()) return;
    // These lie beyond the screen's edge and carry the id of either visible lamp. They trade
    // places at once, without a slide.
    const Lamps twins = findPair([&](const changeModeLight& lamp) {
        return std::abs(lamp.node().x()) > data::kHalfScreenW &&
               (lamp.m_id == lamps[0]->m_id || lamp.m_id == lamps[1]->m_id);
    });

    // Taken only after the early return, since the end of the slide is what releases it. Both
    // slides last 0.8 s, so one callback is enough.
    game::m_instance->m_sysAction = true;
    Node &first = lamps[0]->node(), &second = lamps[1]->node();
    engine::tween(first).moveX(second.x(), kSwapSeconds).then(this, &mapData::changeActionOncomplete);
    engine::tween(second).moveX(first.x(), kSwapSeconds);
    changeParentTrans(first, second);

    if (twins.empty()) return;
    Node &firstTwin = twins[0]->node(), &secondTwin = twins[1]->node();
    const Vec3 firstPlace = firstTwin.position();
    firstTwin.setPosition(secondTwin.position());
    secondTwin.setPosition(firstPlace);
    changeParentTrans(firstTwin, secondTwin);
}

void mapData::changeActionOncomplete() { game::m_instance->m_sysAction = false; }

void mapData::dragMoveEnd_changLightMode() {
    const Lamps lamps = lampsInTheSpots();
    if (lamps.empty() || lamps[0]->m_colorId != lamps[1]->m_colorId) return;
    const std::string& tag = lamps[0]->m_doorTag;
    auto& sideDoors = Utils::m_instance->m_openDoors;
    bool& open = tag == "door1" ? sideDoors[0] : tag == "door2" ? sideDoors[1] : game::m_instance->m_openAllDoors;
    // Stores true and yields the old value, so a match on doors already open ends here and the
    // sound isn't repeated. The reference makes this write reach the chosen flag itself.
    if (std::exchange(open, true)) return;
    showDoors(tag, true);
    audionlogic::m_instance->PlaySceneSound("baoshizhengque");
}

}  // namespace tamsel
