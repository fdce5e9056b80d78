/*
 * Cuts INI text into lines and reads a line as a header, an assignment or neither. The views
 * handed back are narrowed from the argument, never copied, so they are valid only while its
 * buffer is. No state is kept between calls.
 */
#include "runtime/ini_syntax.h"

#include <charconv>
#include <cmath>

namespace rt::ini {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool starts_comment(char c) {
    return c == ';' || c == '#';
}

std::string_view trimmed(std::string_view text) {
    // The back first, so that an empty value stays on its own line.
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view bare_value(std::string_view text) {
    text = trimmed(text);
    // Quotes shield comment signs: `"a;b" ; note` gives `a;b`. A quote that is never closed stays
    // part of the value.
    if (text.starts_with('"') || text.starts_with('\'')) {
        if (const auto close = text.find(text.front(), 1); close != npos) return text.substr(1, close - 1);
    }
    // A sign counts only after a blank, so `#ff0000` and `a;b` stay whole, while `a ;b` gives `a`.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (starts_comment(text[i]) && is_blank(text[i - 1])) return trimmed(text.substr(0, i));
    }
    return text;
}

}  // namespace

std::string_view first_line(std::string_view text) {
    auto end = text.find_first_of(line_ends);
    if (end == npos) return text;
    // Takes the LF along with its CR, which would otherwise come back as an empty line of its own.
    if (text.substr(end).starts_with("\r\n")) ++end;
    return text.substr(0, end + 1);
}

std::optional<std::string_view> parse_header(std::string_view line) {
    if (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
    line = trimmed(line);
    if (!line.starts_with('[')) return std::nullopt;
    const auto close = line.find(']');
    return close == npos ? line : trimmed(line.substr(1, close - 1));
}

bool is_whole_line(std::string_view line) {
    if (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
    const std::string_view text = trimmed(line);
    if (text.empty() || starts_comment(text.front())) return true;
    // Has to come before the assignment: `[a=b`, a header cut short, would pass as one.
    if (text.starts_with('[')) return text.find(']') != npos;
    return parse_assignment(text).has_value();
}

std::optional<double> parse_number(std::string_view value) {
    if (value.starts_with('+')) value.remove_prefix(1);
    double number = 0;
    const char* const end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, number);
    // Refuses `12px`, where parsing stops early, and `inf` and `nan`, which from_chars accepts.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<Assignment> parse_assignment(std::string_view line) {
    // The first sign divides, so `a=b=c` gives `a` the value `b=c`.
    const auto equals = line.find('=');
    if (equals == npos) return std::nullopt;
    const std::string_view key = trimmed(line.substr(0, equals));
    if (key.empty() || starts_comment(key.front())) return std::nullopt;
    return Assignment{key, bare_value(line.substr(equals + 1))};
}

}  // namespace rt::ini
