/*
 * Reads whole files into memory and replaces files in one step. A write goes to a sibling with the
 * suffix .new, which is synced, closed and then renamed over the target, so that a reader finds
 * either the old content or the new. Errors travel as std::error_code, and the first one skips the
 * steps after it.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeAndSync(const std::string& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) return lastError();
    std::error_code error;
    // One call may take fewer bytes than it was given, so the loop drops those written and goes
    // on. An EINTR just tries again.
    while (!bytes.empty() && !error) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            error = lastError();
    }
    // Synced before the rename, so that the new name does not reach the disk ahead of its bytes.
    if (!error && ::fsync(descriptor) != 0) error = lastError();
    if (::close(descriptor) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

std::optional<std::string> readFile(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::string& file, std::string_view bytes) {
    const std::string temporary = file + ".new";
    std::error_code error;
    if (const fs::path folder = fs::path(file).parent_path(); !folder.empty()) fs::create_directories(folder, error);
    if (!error) error = writeAndSync(temporary, bytes);
    if (!error) fs::rename(temporary, file, error);
    if (!error) return true;
    logError(fmt::format("cannot write {}: {}", file, error.message()));
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace engine
