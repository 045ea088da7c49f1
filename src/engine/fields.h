#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/enum_names.h"
#include "engine/node.h"

namespace engine {

/// Keeps keys in the order they were written, which is the order of a node's components.
using Json = nlohmann::ordered_json;

/// A value of a content file, and the place to blame when it is wrong. Every wrong read throws.
class Value {
public:
    Value(const Json& json, std::string place, const Node* context = nullptr)
        : m_json(&json), m_place(std::move(place)), m_context(context) {}

    bool isNull() const;
    bool isList() const;
    bool isText() const;
    bool boolean() const;
    int integer() const;
    float number() const;
    const std::string& text() const;
    std::vector<Value> items() const;
    std::vector<std::pair<std::string, Value>> members() const;
    std::optional<Value> member(std::string_view key) const;
    /// The node that this path names, seen from the node being loaded.
    Node& node() const;

    [[noreturn]] void fail(std::string_view reason) const;

private:
    const Json* m_json;
    std::string m_place;
    const Node* m_context;
};

void read(const Value& value, bool& out);
void read(const Value& value, int& out);
void read(const Value& value, float& out);
void read(const Value& value, std::string& out);
void read(const Value& value, Vec2& out);   ///< [x, y], or one number for both.
void read(const Value& value, Vec3& out);   ///< [x, y, z], or [x, y] to keep z.
void read(const Value& value, Color& out);  ///< "#rrggbb" or "#rrggbbaa".
void read(const Value& value, NodeRef& out);
void read(const Value& value, PictureRef& out);
void read(const Value& value, SheetRef& out);
void read(const Value& value, RigRef& out);
void read(const Value& value, SoundClip& out);
void read(const Value& value, Template& out);

template <class Enum>
requires std::is_enum_v<Enum>
void read(const Value& value, Enum& out) {
    const auto named = enumFromName<Enum>(value.text());
    if (!named) value.fail("unknown name \"" + value.text() + "\"");
    out = *named;
}

/// A component is named by the path of its node.
template <class T>
void read(const Value& value, Ref<T>& out) {
    out = value.isNull() ? Ref<T>{} : value.node().template get<T>();
    if (!out && !value.isNull()) value.fail("\"" + value.text() + "\" lacks the component that this field needs");
}

template <class T>
void read(const Value& value, std::vector<T>& out) {
    out.clear();
    for (const Value& item : value.items()) {
        T element{};
        read(item, element);
        out.push_back(std::move(element));
    }
}

template <class T, std::size_t Size>
void read(const Value& value, std::array<T, Size>& out) {
    const std::vector<Value> items = value.items();
    if (items.size() != Size) value.fail("expected a list of " + std::to_string(Size));
    for (std::size_t index = 0; index < Size; ++index) read(items[index], out[index]);
}

/// Fills members from one object of a content file: `field("m_speed", m_speed)`. An absent key keeps the default.
/// A struct of the game becomes readable through a `read(const Value&, T&)` beside it.
class Fields {
public:
    explicit Fields(const Value& object) : m_members(object.members()) {}

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (const std::optional<Value> value = take(name)) read(*value, member);
    }

    std::optional<Value> take(std::string_view name);

    /// Throws for the first key that nothing took.
    void finish() const;

private:
    std::vector<std::pair<std::string, Value>> m_members;
};

}  // namespace engine
