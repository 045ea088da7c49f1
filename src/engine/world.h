#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/asset_store.h"
#include "engine/canvas.h"
#include "engine/gestures.h"
#include "engine/preferences.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/timers.h"

namespace engine {

class AudioDevice;

/// One run of the engine. The program ticks it and draws it; the game reaches it through the free functions of the
/// other headers. Only one lives at a time.
class World {
public:
    /// What the platform supplies. Each may be null when nothing asks for it; without audio the game is silent.
    struct Devices {
        Host* host = nullptr;
        AudioDevice* audio = nullptr;
        ImageCodec* images = nullptr;
    };

    World(std::string assetFolder, std::string storeFile, std::uint32_t seed, Devices devices);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& current();

    void tick();
    DrawList draw(FontMetrics& metrics);

    /// The last tick ended in a new scene, of which nothing has started and so nothing would be drawn.
    bool sceneIsFresh() const { return m_sceneIsFresh; }
    bool quitRequested() const { return m_quitRequested; }

    Scene& scene() { return m_scene; }
    AssetStore& assets() { return m_assets; }
    Gestures& gestures() { return m_gestures; }
    Waits& waits() { return m_waits; }
    Tweens& tweens() { return m_tweens; }
    AudioDevice* audio() const { return m_devices.audio; }

private:
    friend struct Runtime;

    struct Answer {
        std::string nodeName, method, text;
    };
    struct SceneRequest {
        std::string name;
        int ticks = 0;
        bool held = false;
    };

    void deliverAnswers();
    void advanceSceneRequest();

    Devices m_devices;
    AssetStore m_assets;
    Preferences m_preferences;
    std::map<std::type_index, std::shared_ptr<void>> m_services;
    Scene m_scene;
    Gestures m_gestures;
    Waits m_waits;
    Tweens m_tweens;
    std::mt19937 m_random;
    std::vector<Answer> m_answers;
    std::optional<SceneRequest> m_request;
    std::string m_sceneName;
    std::uint64_t m_ticks = 0;
    float m_timeScale = 1.f;
    bool m_sceneIsFresh = false;
    bool m_quitRequested = false;
};

}  // namespace engine
