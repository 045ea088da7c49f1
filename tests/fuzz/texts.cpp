#include "shell/texts.h"

#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tamsel::Simulation& game = tamsel::sharedGame();
    // The size picks the table that gets the input; those read before it are sound and empty.
    constexpr std::array kTables{"reward", "chapter", "cinemanpclist", "cinema", "bjmusic"};
    for (std::size_t table = 0; table < kTables.size(); ++table)
        game.world().assets().define(std::string("ctext/") + kTables[table] + ".json",
                                     table == size % kTables.size() ? tamsel::asText(data, size) : "[{}]");
    engine::Node& node = engine::makeNode("texts");
    node.add<tamsel::cText>();
    game.tick();
    node.destroy();
    game.tick();
    return 0;
}
