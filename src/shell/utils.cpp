/*
 * Keeps the one `Utils` object alive across scenes and lets the rest of the game load assets,
 * change scenes, open popups and start cut-scenes through it. Templates and sounds are cached by
 * name until `beginSceneSwitch` empties both caches. Cut-scenes pass through `refusesCinema` and
 * then `launchCinema`, which share `m_cinemaState` with the watch on the overlay.
 */
#include "shell/utils.h"

#include <algorithm>

#include "cutscenes/cutscene.h"
#include "cutscenes/ids.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/host_bridge.h"
#include "shell/texts.h"

namespace tamsel {
namespace {

constexpr float kLayerZ = -15.f;
constexpr float kCinemaZ = -30.f;

using CinemaConstant::isOpening;

// The loader runs only for a name not yet in the cache. Its answer is stored whatever it is, so a
// failed lookup that returns an empty one is not repeated.
template <class Cache, class Loader>
auto loadCached(Cache& cache, std::string_view name, Loader load) {
    auto entry = cache.find(name);
    if (entry == cache.end()) entry = cache.emplace(name, load(name)).first;
    return entry->second;
}

}  // namespace

/// Rides on a cut-scene's overlay, so that a scene left in mid cut-scene does not freeze the next one.
class Utils::CinemaWatch final : public Component {
public:
    // An opening may launch while another cut-scene runs. The serial number keeps the older
    // overlay, when it goes, from clearing the flag that now belongs to the newer one.
    void destroyed() override {
        if (m_instance && m_instance->m_cinemaOverlay == node().serial()) m_instance->m_cinemaState = false;
    }
};

void Utils::fields(Fields& field) {
    field("m_musicClip", m_musicClip);
    field("m_sortOrder", m_sortOrder);
}

void Utils::start() {
    m_instance = this;
    node().surviveSceneChanges();
    if (haveData()) loadData();
}

void Utils::step() {
    if (engine::backKeyPressed() && Iap::m_instance) Iap::toExit();
}

Template Utils::load(std::string_view name) { return loadCached(m_dict_gameObj, name, engine::loadTemplate); }

SoundClip Utils::loadObject(std::string_view name) { return loadCached(m_dict_object, name, engine::loadSound); }

void Utils::beginSceneSwitch(std::string_view targetScene) {
    m_targetScene = targetScene;
    m_dict_gameObj.clear();
    m_dict_object.clear();
    engine::unloadUnusedAssets();
}

void Utils::LoadLevelAsync(std::string_view targetScene) {
    beginSceneSwitch(targetScene);
    // The loading screen takes its goal from `m_targetScene`, which `beginSceneSwitch` has set by
    // now.
    const bool heavy = m_targetScene == "level" || m_targetScene == "game";
    engine::loadScene(heavy ? "gameLoading" : m_targetScene);
}

void Utils::LoadLevelAsyncLevel(std::string_view targetScene) {
    beginSceneSwitch(targetScene);
    engine::loadScene(m_targetScene);
}

// With no popup open the offset is 0, the next popup gets -5 and the one after it -10. Each
// closing popup has to be matched by one `exitOrderLayer`, or later ones keep drifting forward.
Node& Utils::loadTipLayer(std::string_view path, Node& source) {
    const Vec3 place = source.position() + Vec3(0.f, 0.f, m_orderInLayer);
    Node& layer = engine::instantiate(load(path), place, source);
    m_orderInLayer -= layerOffset;
    return layer;
}

Node& Utils::loadLayer(std::string_view layername) {
    const Vec3 place{0.f, 0.f, kLayerZ - static_cast<float>(m_sortOrder)};
    return engine::instantiate(engine::loadTemplate("layer/" + std::string(layername)), place, node());
}

void Utils::clear(Node& obj) {
    // The loop walks a copy of the list, so destroying a child cannot disturb it. The last child
    // goes first.
    const std::vector<NodeRef> children = obj.children();
    std::for_each(children.rbegin(), children.rend(), [](const NodeRef& child) { child->destroy(); });
}

bool Utils::refusesCinema(int cinemaid) const {
    return (m_cinemaState || game::m_instance->m_gamePause) && !isOpening(cinemaid);
}

// The flag is raised and the serial number recorded before `begin` runs, so the watch works from
// the first moment. If anything throws, the overlay, the flag and the hidden interface are all put
// back before the error goes on to the caller.
void Utils::launchCinema(const std::function<void(cinemaScene&)>& begin) {
    game& controller = *game::m_instance;
    controller.hideUi(true);
    m_cinemaState = true;
    NodeRef overlay;
    try {
        overlay = engine::instantiate(engine::loadTemplate("layer/cinema"), {0.f, 0.f, kCinemaZ}, controller.layer_map);
        overlay->add<CinemaWatch>();
        m_cinemaOverlay = overlay->serial();
        begin(*overlay->get<cinemaScene>());
    } catch (...) {
        if (overlay) overlay->destroy();
        m_cinemaState = false;
        controller.hideUi(false);
        throw;
    }
}

void Utils::loadCinema(int cinemaid) {
    if (refusesCinema(cinemaid)) return;
    launchCinema([&](cinemaScene& cutscene) { cutscene.initCinema(cinemaid); });
    if (!isOpening(cinemaid)) player::m_instance->playAnimation(data::action_idle0);
}

// Cut-scene 111 ignores the target. Otherwise a heroine farther off sideways than
// `m_showTipOffsetDic` only turns to it, while one at that distance or nearer is handed to the
// cut-scene together with the target.
void Utils::loadCinema_fixHeroState(int cinemaid, Vec3 targetPos) {
    if (cinemaid == CinemaConstant::CINEMA_CINEMAID_111) {
        loadCinema(cinemaid);
    } else if (std::abs(player::m_instance->node().x() - targetPos.x) > data::m_showTipOffsetDic) {
        player::m_instance->changeDir(targetPos.x);
        loadCinema(cinemaid);
    } else if (!refusesCinema(cinemaid)) {
        launchCinema([&](cinemaScene& cutscene) { cutscene.initCinema_fixHeroState(cinemaid, targetPos); });
    }
}

void Utils::changeCurLange() {
    if (m_curLanguageId == -1) m_curLanguageId = ShowModule::getCurLanguage();
    // This comes last, so on a host with one language it overrides both the player's choice and
    // the system's.
    if (!Iap::isMultilingual()) m_curLanguageId = languageConstant::cn;
}

void Utils::openUrl(std::string_view url) {
    if (!url.empty()) engine::host().request("openUrl", url);
}

}  // namespace tamsel
