// The value-line format of the options file and the orb files: line n holds value n in its first
// 7 characters, the rest of the line is the user's note; the first empty line ends the table.
#pragma once

#include <string_view>
#include <vector>

namespace talvorin {

// Characters of a line that hold its value.
inline constexpr std::size_t ValueFieldWidth = 7;

// The values of the text's lines, in order, up to the first empty line or the end of the text;
// lines beyond `maxLines` are ignored. Lines end with CR LF, LF or a lone CR; a line of blanks is
// not empty and gives 0, as does any field without a number.
std::vector<float> ParseValueLines(std::string_view text, int maxLines);

}  // namespace talvorin
