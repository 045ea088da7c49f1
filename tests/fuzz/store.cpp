/*
 * Feeds input to the preferences parser, stores what it accepts in the one shared store, then runs
 * the shell's loading code over those values.
 */
#include "engine/preferences.h"
#include "fuzzing.h"
#include "shell/utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tamsel::sharedGame().startServices();
    const auto values = engine::Preferences::parse(tamsel::asText(data, size));
    if (!values) return 0;
    engine::Preferences& store = engine::preferences();
    for (const auto& [key, value] : *values) {
        if (const int* number = std::get_if<int>(&value))
            store.setInt(key, *number);
        else
            store.setString(key, std::get<std::string>(value));
    }
    tamsel::Utils::m_instance->loadData();
    tamsel::Utils::checkHasGotAllGift();
    // The store outlives this input, so leftover keys would make a result depend on earlier
    // inputs.
    for (const auto& entry : *values) store.remove(entry.first);
    return 0;
}
