/*
 * Loads the store from a JSON file at construction, answers look-ups from memory and writes all of
 * it back on save. Text that does not parse sends the file through setAside, whose success decides
 * whether save may write at all, so that unreadable data is not overwritten.
 */
#include "engine/preferences.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

Preferences::Preferences(std::string file) : m_file(std::move(file)) {
    std::error_code error;
    // Only a file known to be absent skips the read; one whose status cannot be told goes on and
    // may be set aside.
    if (fs::status(m_file, error).type() == fs::file_type::not_found) return;
    const std::optional<std::string> text = readFile(m_file);
    if (std::optional<Values> values = text ? parse(*text) : std::nullopt)
        m_values = std::move(*values);
    else
        setAside();
}

// All or nothing: a single Error drops the entries read before it.
std::optional<Preferences::Values> Preferences::parse(std::string_view text) {
    try {
        const Json document = parseJson(text, "store");
        Values values;
        for (const auto& [key, value] : Value(document, "store").members()) {
            if (value.isText())
                values[key] = value.text();
            else
                values[key] = value.integer();
        }
        return values;
    } catch (const Error&) {
        return std::nullopt;
    }
}

void Preferences::setAside() {
    std::error_code error;
    std::string aside = m_file + ".unreadable";
    // Earlier copies are kept: the endings tried are .unreadable, .unreadable2, .unreadable3 and
    // so on.
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.unreadable{}", m_file, copy);
    fs::rename(m_file, aside, error);
    m_mayWrite = !error;
    logWarning(error ? fmt::format("{} is unreadable and cannot be set aside, so nothing will be saved", m_file)
                     : fmt::format("{} is unreadable; it was set aside as {}", m_file, aside));
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto found = m_values.find(key);
    const int* value = found == m_values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    const std::string* value = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool Preferences::save() const {
    if (!m_mayWrite) {
        logError(fmt::format("cannot write {}: an unreadable store is in the way", m_file));
        return false;
    }
    Json document = Json::object();
    for (const auto& entry : m_values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    // With replace, text that is not valid UTF-8 is written with substitute characters; the
    // default handler would throw.
    return writeFileAtomically(m_file, document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace engine
