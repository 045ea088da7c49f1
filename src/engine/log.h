#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class Severity { info, warning, error };

void logInfo(std::string_view message);
/// Content that is missing but can be done without, such as a clip or a sprite number.
void logWarning(std::string_view message);
void logError(std::string_view message);

/// Takes the log while it lives. Without one, warnings and errors go to the standard error stream.
class LogListener {
public:
    using Action = std::function<void(Severity, std::string_view)>;

    explicit LogListener(Action action);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Action m_outer;
};

}  // namespace engine
