/*
 * Routes the log calls through one shared slot that holds the current listener's action, with a
 * plain fallback while the slot is empty.
 */
#include "engine/log.h"

#include <fmt/core.h>

#include <utility>

namespace engine {
namespace {

// Made on first use, so that even the constructors of static objects can log.
LogListener::Action& listener() {
    static LogListener::Action action;
    return action;
}

void write(Severity severity, std::string_view message) {
    if (listener()) return listener()(severity, message);
    if (severity == Severity::info) return;
    // Not fmt::print, which throws when the stream is closed or the disk is full.
    std::fputs(fmt::format("{}: {}\n", severity == Severity::error ? "error" : "warning", message).c_str(), stderr);
}

}  // namespace

void logInfo(std::string_view message) { write(Severity::info, message); }
void logWarning(std::string_view message) { write(Severity::warning, message); }
void logError(std::string_view message) { write(Severity::error, message); }

// Keeps the action it replaces and puts it back at its end, so nested listeners must end in
// reverse order.
LogListener::LogListener(Action action) : m_outer(std::exchange(listener(), std::move(action))) {}
LogListener::~LogListener() { listener() = std::move(m_outer); }

}  // namespace engine
