#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

/// The compiler spells a template argument as "ns::Enum::name", or as "(ns::Enum)7" when it has no name.
template <auto Value>
constexpr std::string_view spelling() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class Enum, int... Values>
constexpr auto spellings(std::integer_sequence<int, Values...> /*values*/) {
    return std::array{spelling<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto kEnumNames = spellings<Enum>(std::make_integer_sequence<int, 96>{});

}  // namespace detail

/// The name of a value of an `enum class` whose values lie in 0 to 95; empty when it has none.
template <class Enum>
constexpr std::string_view enumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::kEnumNames<Enum>.size() ? detail::kEnumNames<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> enumFromName(std::string_view name) {
    for (std::size_t index = 0; !name.empty() && index < detail::kEnumNames<Enum>.size(); ++index)
        if (detail::kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    return std::nullopt;
}

}  // namespace engine
