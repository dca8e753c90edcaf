// Name table behind every enumeration of the game: value to name and name back to value.
// Names are used as text (scene names, analytics events, command-line options).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

template <class E, std::size_t N>
class EnumNames {
public:
    struct Entry {
        E value;
        const char* name;
    };

    constexpr explicit EnumNames(const std::array<Entry, N>& entries) : entries_(entries) {}

    /// The value's name; a value outside the table gives its number ("42").
    std::string name(E value) const {
        for (const Entry& e : entries_)
            if (e.value == value) return e.name;
        return std::to_string(static_cast<std::int32_t>(value));
    }

    /// The value with exactly this name (case matters), or none.
    std::optional<E> parse(std::string_view text) const {
        for (const Entry& e : entries_)
            if (text == e.name) return e.value;
        return std::nullopt;
    }

    const std::array<Entry, N>& entries() const { return entries_; }

private:
    std::array<Entry, N> entries_;
};

/// Name of any enumeration that provides an `enumNames(E)` table.
template <class E>
    requires requires(E e) { enumNames(e); }
std::string toString(E value) {
    return enumNames(value).name(value);
}

/// Reverse of toString: the value named `text`, or none.
template <class E>
    requires requires(E e) { enumNames(e); }
std::optional<E> parseEnum(std::string_view text) {
    return enumNames(E{}).parse(text);
}
