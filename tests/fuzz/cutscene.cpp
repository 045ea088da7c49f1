#include "cutscenes/script.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tamsel::script::parse(tamsel::asText(data, size));
    } catch (const engine::Error&) {
        // A refusal is the right answer to most inputs.
    }
    return 0;
}
