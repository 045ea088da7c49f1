#include "engine/assets.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AssetStore& assets = tamsel::sharedGame().world().assets();
    for (const char* file : {"fuzzed.json", "fuzzed.rig.json", "fuzzed.sheet.json"})
        assets.define(file, tamsel::asText(data, size));
    const auto attempt = [](auto load) {
        try {
            load("fuzzed");
        } catch (const engine::Error&) {
            // A refusal is the right answer to most inputs. Any other exception is a fault.
        }
    };
    attempt(engine::loadTemplate);
    attempt(engine::loadRig);
    attempt(engine::loadSheet);
    return 0;
}
