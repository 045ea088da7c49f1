#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// None when the file is missing, is no regular file or cannot be read.
std::optional<std::string> readFile(const std::string& file);

/// Writes a temporary file, syncs it and renames it, making missing folders first. A failure is logged.
[[nodiscard]] bool writeFileAtomically(const std::string& file, std::string_view bytes);

}  // namespace engine
