#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

// What game code asks of the running world, apart from nodes and assets.

namespace engine {

class FontMetrics;

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.f / kTicksPerSecond;

/// One tick times the time scale.
float frameTime();
float timeScale();
/// At 0, steps, buttons, gestures and audio go on; waits, tweens, animations and gravity stand still.
void setTimeScale(float scale);
/// Ticks since the program began.
std::uint64_t tickCount();

/// In [low, high); `low` when that is empty.
int randomInt(int low, int high);
/// In [low, high].
float randomReal(float low, float high);

/// Asks for the scene "scenes/<name>" and returns at once. The last request wins.
void loadScene(std::string_view name);
/// Of the pending request, from 0 to 1.
float sceneProgress();
bool sceneLoadPending();
/// While held, the pending request stops at a progress of 0.9. A new request is not held.
void holdSceneLoad(bool hold);
const std::string& sceneName();

/// The program around the game.
class Host {
public:
    virtual ~Host() = default;
    /// Carries out a named request. Yes and no are the texts "true" and "false". An unknown name throws.
    virtual std::string request(std::string_view name, std::string_view argument) = 0;
};
Host& host();

/// What the platform measures text with, for the few who must size a box to its words. Null until it is set, and
/// then text is laid out only as it is drawn.
FontMetrics* fontMetrics();
void useFontMetrics(FontMetrics* metrics);

/// Queues an answer of the host for the start of the next tick. See Component::receive.
void postAnswer(std::string nodeName, std::string method, std::string text);

/// Ends the program after this tick.
void quit();

namespace detail {
std::shared_ptr<void>& serviceSlot(const std::type_info& type);
}

/// The one T of this run, made on first use. For single instances that are no components.
template <class T>
T& service() {
    std::shared_ptr<void>& slot = detail::serviceSlot(typeid(T));
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

}  // namespace engine
