#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The key-value store of ints and strings that outlasts a run.
class Preferences {
public:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    /// Reads `file` when it exists. An unreadable one is set aside under another name, and the store starts empty.
    explicit Preferences(std::string file);

    bool hasKey(std::string_view key) const { return m_values.contains(key); }
    /// A missing key, or one of the other kind, gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value) { m_values[std::string(key)] = value; }
    void setString(std::string_view key, std::string value) { m_values[std::string(key)] = std::move(value); }
    void remove(std::string_view key) { m_values.erase(std::string(key)); }

    /// Writes the store atomically. A failure is logged and leaves the old file as it was.
    [[nodiscard]] bool save() const;

    static std::optional<Values> parse(std::string_view text);

private:
    void setAside();

    std::string m_file;
    Values m_values;
    bool m_mayWrite = true;  ///< False when an unreadable file could not be moved out of the way.
};

Preferences& preferences();

}  // namespace engine
