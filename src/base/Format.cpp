/*
 * Expands printf-style text without handing the caller's format to the C library. formatArguments
 * looks for each '%', readConversion parses what follows, and print matches the letter against the
 * kind of the next argument. Only numbers go through snprintf, with a format rebuilt from known
 * flags and letters; text and single characters are padded by hand. An empty optional from print
 * means that the conversion is copied out as it was written.
 */
#include "base/Format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

using Kind = FormatArgument::Kind;

// Keeps "%999999999d" from asking for a gigabyte.
constexpr int kMaxWidth = 256;

// One "%[flags][width][.precision][length]letter".
struct Conversion {
    // A view into the caller's format, '%' included. Its length is also how far formatArguments
    // moves on.
    std::string_view source;
    std::string_view flags;
    int width = 0;
    // Negative means that none was written; snprintf reads a negative '*' precision the same way.
    int precision = -1;
    char letter = '\0';
};

bool isOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

std::string_view takeWhile(std::string_view& text, std::string_view letters) {
    const auto taken = text.substr(0, text.find_first_not_of(letters));
    text.remove_prefix(taken.size());
    return taken;
}

int takeNumber(std::string_view& text) {
    int number = 0;
    // The cap is applied at each digit, so the product cannot overflow: "999" goes 9, 99, 256.
    // With no digits the result is 0, which gives "%.f" a precision of 0.
    for (const char digit : takeWhile(text, "0123456789")) number = std::min(number * 10 + (digit - '0'), kMaxWidth);
    return number;
}

// `text` starts with '%'. Without a known letter the conversion is that '%' alone.
Conversion readConversion(std::string_view text) {
    Conversion conversion;
    auto rest = text.substr(1);
    // Flags are taken before the width, so in "%05d" the 0 is a flag and the width is 5.
    conversion.flags = takeWhile(rest, "-+ #0");
    conversion.width = takeNumber(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        conversion.precision = takeNumber(rest);
    }
    takeWhile(rest, "hljztL");
    if (rest.empty() || !isOneOf(rest.front(), "diuxXocfFeEgGs")) return {text.substr(0, 1), {}};

    conversion.letter = rest.front();
    // `rest` still starts with the letter, hence the 1: for "%5d!" this is 4 - 2 + 1 = 3
    // characters, "%5d".
    conversion.source = text.substr(0, text.size() - rest.size() + 1);
    return conversion;
}

template <class Number>
std::string printNumber(const Conversion& conversion, const std::string& letters, Number number) {
    std::string format = "%";
    // Going through the known flags adds each at most once, however often it was written.
    // "%-05.2f" becomes "%-0*.*f" with 5 and 2 passed as arguments.
    for (const char flag : std::string_view("-+ #0")) {
        if (isOneOf(flag, conversion.flags)) format += flag;
    }
    format += "*.*" + letters;

    char buffer[1024];  // the longest double has 309 digits before the point
    std::snprintf(buffer, sizeof buffer, format.c_str(), conversion.width, conversion.precision, number);
    return buffer;
}

std::string pad(const Conversion& conversion, std::string_view text) {
    const auto width = static_cast<std::size_t>(conversion.width);
    // The comparison comes first because the unsigned subtraction would wrap for text longer than
    // the width. Widths count bytes, not characters.
    const std::string padding(width > text.size() ? width - text.size() : 0, ' ');
    return isOneOf('-', conversion.flags) ? std::string(text) + padding : padding + std::string(text);
}

std::optional<std::string> printInteger(const Conversion& conversion, const FormatArgument& argument) {
    if (conversion.letter == 'c') return pad(conversion, std::string(1, static_cast<char>(argument.integer)));
    if (!isOneOf(conversion.letter, "diuxXo")) return std::nullopt;

    const bool decimal = isOneOf(conversion.letter, "di");
    if (decimal && argument.kind == Kind::Signed) {
        return printNumber(conversion, "lld", static_cast<long long>(argument.integer));
    }
    // FormatArgument widens a negative int to 64 bits, so it is cut back here: -1 under %x prints
    // ffffffff, not sixteen f's.
    const unsigned long long bits = argument.wide ? argument.integer : static_cast<unsigned>(argument.integer);
    return printNumber(conversion, {'l', 'l', decimal ? 'u' : conversion.letter}, bits);
}

std::optional<std::string> print(const Conversion& conversion, const FormatArgument& argument) {
    switch (argument.kind) {
        case Kind::Signed:
        case Kind::Unsigned: return printInteger(conversion, argument);
        case Kind::Real:
            if (!isOneOf(conversion.letter, "fFeEgG")) break;
            return printNumber(conversion, {conversion.letter}, argument.real);
        case Kind::Text:
            if (conversion.letter != 's') break;
            return pad(conversion,
                       conversion.precision < 0 ? argument.text : argument.text.substr(0, conversion.precision));
    }
    return std::nullopt;
}

}  // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    const auto* next = arguments.begin();
    for (auto percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        result += format.substr(0, percent);
        format.remove_prefix(percent);
        if (format.starts_with("%%")) {
            result += '%';
            format.remove_prefix(2);
            continue;
        }
        const auto conversion = readConversion(format);
        // An argument is used up even if it does not fit, which keeps the later ones in step: "%s
        // %d" with 5 and 7 gives "%s 7". An unreadable conversion uses none.
        const auto printed = conversion.letter && next != arguments.end() ? print(conversion, *next++) : std::nullopt;
        result += printed ? *printed : conversion.source;
        format.remove_prefix(conversion.source.size());
    }
    result += format;
    return result;
}
