/*
 * Runs the one current world and gives the rest of the program free functions to reach it. The
 * constructor publishes the world in a file-level pointer, and `Runtime` leads from there to its
 * private state, so those functions throw when no world is running. Each tick works in a fixed
 * order: answers, starts, gestures, steps, movement, tweens, waits, late steps, deletion. A
 * requested scene is counted down at the very end and replaces the old one there, when no
 * component is being stepped.
 */
#include "engine/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sound.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

/// A scene comes in this many ticks after it was asked for, so that a loading screen is stepped and drawn.
constexpr int kLoadTicks = 3;

void registerEngineComponents() {
    registerComponent<Blocker>("Blocker");
    registerComponent<Body>("Body");
    registerComponent<BoxCollider>("BoxCollider");
    registerComponent<Button>("Button");
    registerComponent<Camera>("Camera");
    registerComponent<CircleCollider>("CircleCollider");
    registerComponent<FrameAnimator>("FrameAnimator");
    registerComponent<Grid>("Grid");
    registerComponent<Label>("Label");
    registerComponent<PolygonCollider>("PolygonCollider");
    registerComponent<Polyline>("Polyline");
    registerComponent<Skeleton>("Skeleton");
    registerComponent<SoundSource>("SoundSource");
    registerComponent<Sprite>("Sprite");
    registerComponent<TypewriterEffect>("TypewriterEffect");
    registerComponent<WaterSurface>("WaterSurface");
}

template <class Device>
Device& required(Device* device, std::string_view name) {
    // Turns a null pointer into an Error that names what is lacking, instead of letting the caller
    // bind a reference to null.
    if (!device) throw Error(fmt::format("there is no {}", name));
    return *device;
}

}  // namespace

World::World(std::string assetFolder, std::string storeFile, std::uint32_t seed, Devices devices)
    : m_devices(devices), m_assets(std::move(assetFolder)), m_preferences(std::move(storeFile)), m_random(seed) {
    // Throwing here leaves `currentWorld` with the first world, because the destructor does not
    // run for an object whose constructor failed.
    if (currentWorld) throw Error("another world is running");
    currentWorld = this;
    registerEngineComponents();
}

World::~World() {
    // Scene and services go while `currentWorld` still points here, so that code run by their
    // destruction can use the free functions.
    m_scene.clear();
    m_services.clear();
    currentWorld = nullptr;
}

World& World::current() { return required(currentWorld, "world"); }

void World::tick() {
    Scheduler& scheduler = m_scene.scheduler();
    ++m_ticks;
    // Set again at the end of a tick that brings in a scene, so the flag holds until the next tick
    // begins.
    m_sceneIsFresh = false;
    deliverAnswers();
    scheduler.runStarts();
    // The second round starts what the gestures left waiting, before this tick's steps.
    if (m_gestures.deliver(scheduler)) scheduler.runStarts();
    scheduler.runSteps();
    scheduler.moveBodies(frameTime());
    scheduler.animate(frameTime());
    m_tweens.update(frameTime(), scheduler);
    m_waits.update(frameTime(), scheduler);
    scheduler.runLateSteps();
    m_scene.deleteDoomed();
    advanceSceneRequest();
}

void World::deliverAnswers() {
    // The list is emptied before delivery, so an answer posted by a receiver waits for the next
    // tick and does not disturb this loop.
    for (const Answer& answer : std::exchange(m_answers, {})) {
        bool received = false;
        if (const NodeRef node = findByName(answer.nodeName))
            m_scene.scheduler().guarded(*node, [&] {
                received = true;  // Also when the method throws.
                // Stops at the first component that takes the answer; later ones on the node are
                // not asked.
                received = std::any_of(node->components().begin(), node->components().end(),
                                       [&](const auto& each) { return each->receive(answer.method, answer.text); });
            });
        if (!received) logWarning(fmt::format("nothing on \"{}\" takes the answer {}", answer.nodeName, answer.method));
    }
}

void World::advanceSceneRequest() {
    if (!m_request) return;
    // With three ticks, a scene asked for during tick 10 is counted at the end of ticks 10, 11 and
    // 12 and comes in at the end of 12. A held request stays at three and comes in at the end of
    // the first tick after its release.
    if (m_request->ticks < kLoadTicks) ++m_request->ticks;
    if (m_request->ticks < kLoadTicks || m_request->held) return;
    // Cleared before loading, so a failed load is not tried again every tick and a request made
    // during the replacement survives.
    const std::string name = std::exchange(m_request, std::nullopt)->name;
    try {
        // Loaded before anything is changed: if the scene is missing, the error is logged and the
        // old scene runs on under its old name.
        const Template contents = loadTemplate("scenes/" + name);
        if (!contents) throw Error(fmt::format("there is no scene \"{}\"", name));
        m_sceneName = name;
        m_timeScale = 1.f;
        m_sceneIsFresh = true;
        m_scene.replaceWith(*contents);
        m_assets.unloadUnused();
    } catch (const Error& error) {
        logError(error.what());
    }
}

/// The way from the free functions to the state of the current world.
struct Runtime {
    static World& world() { return World::current(); }
    static auto& timeScale() { return world().m_timeScale; }
    static auto& ticks() { return world().m_ticks; }
    static auto& random() { return world().m_random; }
    static auto& request() { return world().m_request; }
    static auto& sceneName() { return world().m_sceneName; }
    static auto& devices() { return world().m_devices; }
    static auto& answers() { return world().m_answers; }
    static auto& services() { return world().m_services; }
    static auto& preferences() { return world().m_preferences; }
    static auto& quitRequested() { return world().m_quitRequested; }
};

// At a time scale of 0 this is 0, which stops the waits, while `tickCount` and the steps go on.
float frameTime() { return kTickSeconds * Runtime::timeScale(); }
float timeScale() { return Runtime::timeScale(); }
void setTimeScale(float scale) { Runtime::timeScale() = scale; }
std::uint64_t tickCount() { return Runtime::ticks(); }

// The standard distributions differ between libraries, and a seed must give the same run everywhere.
int randomInt(int low, int high) {
    // `high` itself is never returned. An empty range gives `low` and leaves the generator
    // untouched, so later numbers do not shift.
    if (high <= low) return low;
    // Subtracted in 64 bits, since the span of two ints can exceed an int. For 3 and 7 the span is
    // 4, and a draw of 10 gives 3 + 10 % 4 = 5.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Runtime::random()() % span));
}

float randomReal(float low, float high) {
    constexpr int kSteps = 1 << 23;
    // The draw runs from 0 to 2^23 inclusive, so both ends can come up, and a float holds each of
    // these integers exactly. Between 2 and 4, a draw of 2^21 is a quarter of the way and gives
    // 2.5.
    return low + (high - low) * (static_cast<float>(randomInt(0, kSteps + 1)) / kSteps);
}

// Replaces a pending request, so the count starts again at 0 and a hold is lost.
void loadScene(std::string_view name) { Runtime::request() = {{std::string(name)}}; }
bool sceneLoadPending() { return Runtime::request().has_value(); }
const std::string& sceneName() { return Runtime::sceneName(); }

float sceneProgress() {
    const auto& request = Runtime::request();
    if (!request) return 1.f;
    // Counts 0, 1 and 2 give 0, 0.5 and 1, so a loading screen sees the full value in the last
    // tick before the change. Held, it stops at 0.9. Without a request it is 1.
    return std::min(static_cast<float>(request->ticks) / (kLoadTicks - 1), request->held ? 0.9f : 1.f);
}

void holdSceneLoad(bool hold) {
    // Has no effect without a pending request, so it must come after `loadScene`.
    if (auto& request = Runtime::request()) request->held = hold;
}

Host& host() { return required(Runtime::devices().host, "host"); }

namespace {
FontMetrics* g_fontMetrics = nullptr;  // The platform's, which outlives every world.
}  // namespace

FontMetrics* fontMetrics() { return g_fontMetrics; }
void useFontMetrics(FontMetrics* metrics) { g_fontMetrics = metrics; }
ImageCodec& imageCodec() { return required(Runtime::devices().images, "image codec"); }
Preferences& preferences() { return Runtime::preferences(); }
void quit() { Runtime::quitRequested() = true; }

void postAnswer(std::string nodeName, std::string method, std::string text) {
    Runtime::answers().push_back({std::move(nodeName), std::move(method), std::move(text)});
}

// The first access to a type creates an empty slot, and the reference lets the caller fill it in
// place.
std::shared_ptr<void>& detail::serviceSlot(const std::type_info& type) { return Runtime::services()[type]; }

}  // namespace engine
