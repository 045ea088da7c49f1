/*
 * Reads typed values out of JSON content and reports failures with their place in the file.
 * parseJson makes the document, and a Value pairs one part of it with a place text that grows on
 * the way down through items, members and member. The read overloads turn a Value into numbers,
 * colours, nodes or assets, relying on fail to throw. Fields hands its members out one at a time
 * through take, and finish then rejects what is left.
 */
#include "engine/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json.h"

namespace engine {
namespace {

/// Copying and destroying a document recurse, so its depth is bounded while it is read.
constexpr int kDeepestJson = 128;

const Node& rootOf(const Node& node) { return node.parent() ? rootOf(*node.parent()) : node; }

NodeRef firstNamed(const Node& root, std::string_view name) {
    NodeRef found;
    root.visit(true, [&](Node& node) {
        if (!found && node.name() == name) found = node;
    });
    return found;
}

// Besides plain paths below the context, this takes "@name" for the first node of that name in the
// whole tree, "/path" from the root, and leading "../" steps. From a/b, "../c" goes to a and looks
// for c there. A step above the root gives an empty result, as does an empty path.
NodeRef follow(const Node& context, std::string_view path) {
    if (path.starts_with('@')) return firstNamed(rootOf(context), path.substr(1));
    if (path.starts_with('/')) return rootOf(context).find(path.substr(1));
    if (path == ".") return context.find("");
    if (path == "..") return context.parent();
    if (path.starts_with("../")) return context.parent() ? follow(*context.parent(), path.substr(3)) : NodeRef{};
    return path.empty() ? NodeRef{} : context.find(path);
}

template <class Asset>
void readAsset(const Value& value, Asset& out, Asset (*load)(std::string_view), std::string_view kind) {
    out = nullptr;
    if (value.isNull()) return;
    // The text is read outside the try, since its own error already carries the place and the
    // handler would add it twice.
    const std::string& path = value.text();
    try {
        out = load(path);
    } catch (const Error& error) {
        value.fail(error.what());
    }
    if (!out) value.fail(fmt::format("there is no {} \"{}\"", kind, path));
}

}  // namespace

Json parseJson(std::string_view text, std::string_view file) {
    const auto boundDepth = [file](int depth, Json::parse_event_t, const Json&) {
        // Throwing ends the parse; returning false would only drop the value and go on.
        if (depth > kDeepestJson) throw Error(fmt::format("{}: nests more than {} deep", file, kDeepestJson));
        return true;
    };
    try {
        return Json::parse(text, boundDepth, true, true);
    } catch (const Json::out_of_range& error) {
        // Of an overflowing number the parser tells only the digits, in quotes.
        const std::string_view reason = error.what(), quoted = reason.substr(reason.find('\'') + 1);
        const std::string_view number = quoted.substr(0, quoted.find('\'')), before = text.substr(0, text.find(number));
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        throw Error(fmt::format("{}: line {}: the number {} is not finite", file, line, number));
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        throw Error(fmt::format("{}: {}", file, reason.substr(reason.find("] ") + 2)));
    }
}

bool Value::isNull() const { return m_json->is_null(); }
bool Value::isList() const { return m_json->is_array(); }
bool Value::isText() const { return m_json->is_string(); }

bool Value::boolean() const {
    if (!m_json->is_boolean()) fail("expected true or false");
    return m_json->get<bool>();
}

int Value::integer() const {
    // The range is checked as a double, before the conversion to int could cut off high bits.
    // 2147483648 fails, and so do -2147483648 and 2.0.
    if (!m_json->is_number_integer() || std::abs(m_json->get<double>()) > std::numeric_limits<int>::max())
        fail("expected a whole number");
    return m_json->get<int>();
}

float Value::number() const {
    if (!m_json->is_number()) fail("expected a number");
    // The negated comparison also refuses NaN. 1e39 is finite as a double but too large for a
    // float.
    if (!(std::abs(m_json->get<double>()) <= std::numeric_limits<float>::max())) fail("the number is not finite");
    return m_json->get<float>();
}

const std::string& Value::text() const {
    if (!isText()) fail("expected a text");
    return m_json->get_ref<const std::string&>();
}

std::vector<Value> Value::items() const {
    if (!isList()) fail("expected a list");
    std::vector<Value> items;
    // The size before adding is the item's index, so the third item of "points" gets a place
    // ending in "points[2]".
    for (const Json& item : *m_json) items.emplace_back(item, fmt::format("{}[{}]", m_place, items.size()), m_context);
    return items;
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    if (!m_json->is_object()) fail("expected an object");
    std::vector<std::pair<std::string, Value>> members;
    for (const auto& [key, member] : m_json->items())
        members.emplace_back(key, Value(member, m_place + ": " + key, m_context));
    return members;
}

std::optional<Value> Value::member(std::string_view key) const {
    if (!m_json->is_object()) fail("expected an object");
    const auto found = m_json->find(key);
    // A member that is present but null still yields a Value; only an absent key gives nothing.
    if (found == m_json->end()) return std::nullopt;
    return Value(*found, fmt::format("{}: {}", m_place, key), m_context);
}

Node& Value::node() const {
    const NodeRef found = m_context ? follow(*m_context, text()) : NodeRef{};
    if (!found) fail(fmt::format("there is no node \"{}\"", text()));
    return *found;
}

void Value::fail(std::string_view reason) const { throw Error(fmt::format("{}: {}", m_place, reason)); }

void read(const Value& value, bool& out) { out = value.boolean(); }
void read(const Value& value, int& out) { out = value.integer(); }
void read(const Value& value, float& out) { out = value.number(); }
void read(const Value& value, std::string& out) { out = value.text(); }
void read(const Value& value, NodeRef& out) { out = value.isNull() ? NodeRef{} : value.node(); }
void read(const Value& value, PictureRef& out) { readAsset(value, out, loadPicture, "picture"); }
void read(const Value& value, SheetRef& out) { readAsset(value, out, loadSheet, "sheet"); }
void read(const Value& value, RigRef& out) { readAsset(value, out, loadRig, "rig"); }
void read(const Value& value, SoundClip& out) { readAsset(value, out, loadSound, "sound"); }
void read(const Value& value, Template& out) { readAsset(value, out, loadTemplate, "template"); }

void read(const Value& value, Vec2& out) {
    if (!value.isList()) {
        out = Vec2(value.number());
        return;
    }
    std::array<float, 2> pair{};
    read(value, pair);
    out = {pair[0], pair[1]};
}

void read(const Value& value, Vec3& out) {
    if (value.isList() && value.items().size() == 3) {
        std::array<float, 3> triple{};
        read(value, triple);
        out = {triple[0], triple[1], triple[2]};
        return;
    }
    Vec2 flat{};
    read(value, flat);
    // A single number or a pair leaves the z that out already had: [1, 2] over (0, 0, 5) gives (1,
    // 2, 5).
    out = {flat, out.z};
}

void read(const Value& value, Color& out) {
    const std::string digits = value.text().size() == 7 ? value.text() + "ff" : value.text();
    std::uint32_t rgba = 0;
    const char* const end = digits.data() + digits.size();
    // Eight hex digits fit in 32 bits, so the parse can stop early only at a character that is not
    // such a digit, and the end pointer shows that.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end)
        value.fail("expected a colour such as \"#c8553d\"");
    // "#c8553d" has become c8553dff, so channel(24) is 200 / 255, about 0.78, and the alpha is 1.
    const auto channel = [rgba](unsigned shift) { return static_cast<float>(rgba >> shift & 0xffU) / 255.f; };
    out = {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Value> Fields::take(std::string_view name) {
    const auto found =
        std::find_if(m_members.begin(), m_members.end(), [name](const auto& m) { return m.first == name; });
    if (found == m_members.end()) return std::nullopt;
    Value value = std::move(found->second);
    // Taken members are removed, so what remains for finish is what no reader asked for.
    m_members.erase(found);
    return value;
}

void Fields::finish() const {
    if (!m_members.empty()) m_members.front().second.fail("unknown field");
}

}  // namespace engine
