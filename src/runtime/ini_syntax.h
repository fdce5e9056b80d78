#pragma once

#include <optional>
#include <string_view>

/// The grammar of a line. Every view returned lies inside the text given.
namespace rt::ini {

struct Assignment {
    std::string_view key;
    std::string_view value;  ///< Without quotes, and without a comment after it.
};

/// What ends a line: LF, CRLF, or a lone CR, as some old editors write.
inline constexpr std::string_view line_ends = "\r\n";

/// The first line of a text, with its line end.
std::string_view first_line(std::string_view text);

/// The name in a "[name]" line. A header that has lost its "]" is named by all of it, so that its keys are
/// not taken for those of the section before.
std::optional<std::string_view> parse_header(std::string_view line);
/// Whether a file may end on this line without a line end: a whole header, a key with its value, a comment or
/// blanks. Anything else there is what a write that was cut short leaves.
bool is_whole_line(std::string_view line);
std::optional<Assignment> parse_assignment(std::string_view line);
/// Nothing, unless the whole value is a finite number.
std::optional<double> parse_number(std::string_view value);

}  // namespace rt::ini
