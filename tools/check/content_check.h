#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AssetStore;
class FontMetrics;
}  // namespace engine

namespace tamsel {

/// What the rules work with, and where they leave what they find.
struct Inspection {
    engine::AssetStore& assets;
    engine::FontMetrics& fonts;
    std::vector<std::string> problems;  ///< Each names its file and its place.

    /// Runs `check` on the path of every file with that ending. An exception is a problem.
    void forEach(std::string_view ending, const std::function<void(const std::string& path)>& check);
};

/// Applies every rule to the current world's content, and returns the problems.
std::vector<std::string> checkContent(engine::AssetStore& assets, engine::FontMetrics& fonts);

}  // namespace tamsel
