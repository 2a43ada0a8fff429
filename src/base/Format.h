#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of formatText(), with its type remembered.
struct FormatArgument {
    enum class Kind { Signed, Unsigned, Real, Text };

    template <std::integral T>
    FormatArgument(T value)
        : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned),
          wide(sizeof(T) > sizeof(int)),
          integer(static_cast<std::uint64_t>(value)) {}
    template <class T>
    requires std::is_enum_v<T> FormatArgument(T value)
        : FormatArgument(static_cast<std::underlying_type_t<T>>(value)) {}
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}

    Kind kind;
    bool wide = false;
    std::uint64_t integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

// printf for formats that cannot be trusted, such as the texts of a downloaded table. Any integer fits %d, %i, %u, %x,
// %o and %c whatever length is written; a float fits %f, %e and %g; any kind of string fits %s. A conversion that is
// unknown (%n among them), has no argument or does not fit its argument is shown as it was written.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    return formatArguments(format, {FormatArgument(arguments)...});
}
