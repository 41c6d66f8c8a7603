// The glyph codes of the DAZEDO face and the characters they stand for. The wheel, the aspect list
// and the command line write glyph codes; text leaves this module as UTF-8 of those characters,
// which the DAZEDO face (data/dazedo.ttf, built from this table) draws.
#pragma once

#include <string>

#include "common/aspect_table.h"

namespace talvorin {

inline constexpr int BodyGlyphBase = 223;  // body index 1..16 -> 224..239
inline constexpr int SignGlyphBase = 191;  // sign number 1..12 -> 192..203
inline constexpr int RetrogradeGlyph = 156;
inline constexpr int EarthGlyph = 236;  // the Earth in a heliocentric chart (the Part of Fortune's)

inline int BodyGlyph(int bodyIndex) {
    return BodyGlyphBase + bodyIndex;
}
inline int SignGlyph(int signNumber) {
    return SignGlyphBase + signNumber;
}
// The glyph codes of the aspects are the aspect table's.
inline int AspectGlyph(int aspectCode) {
    return AspectRowOf(aspectCode).glyph;
}

struct GlyphMapping {
    int code;     // the glyph code of the wheel
    char32_t ch;  // the character the DAZEDO face draws for it
    const char* what;
};

// Every glyph code beyond plain ASCII, in code order.
extern const GlyphMapping kGlyphTable[];
extern const int kGlyphTableSize;

// The character of a glyph code: plain ASCII (32..126) stands for itself; codes of the table map
// to their symbol; any other code gives U+FFFD.
char32_t GlyphChar(int code);
// The UTF-8 text of one glyph code.
std::string GlyphText(int code);
// The UTF-8 text of a string of glyph codes (each byte one code, as the wheel composes them).
std::string GlyphString(const std::string& codes);
// UTF-8 encoding of one character.
std::string Utf8(char32_t ch);

}  // namespace talvorin
