/*
 * Maps wheel glyph codes to characters and encodes them as UTF-8. GlyphChar finds a code's
 * character and Utf8 encodes it. GlyphText chains the two, and GlyphString applies GlyphText to
 * every byte of a string.
 */
#include "display/glyphs.h"

namespace talvorin {

// The one table of the glyph codes. tools/make_glyph_font.py reads the {code, 0xHHHH} pairs below
// to build data/dazedo.ttf; characters in the private-use area (0xE000...) are drawn by the script,
// the others come from DejaVu Sans.
const GlyphMapping kGlyphTable[] = {
    {156, 0x211E, "retrograde"},  {161, 0x260C, "conjunction"},
    {162, 0x26B9, "sextile"},     {163, 0x25A1, "square"},
    {164, 0x25B3, "trine"},       {165, 0x260D, "opposition"},
    {166, 0x2225, "parallel"},    {167, 0x26BA, "semi-sextile"},
    {168, 0x2220, "semi-square"}, {169, 0x26BC, "sesquiquadrate"},
    {170, 0x26BB, "quincunx"},    {171, 0xE002, "semi-quintile"},
    {172, 0xE003, "nonagen"},     {173, 0xE004, "quintile"},
    {174, 0xE005, "tredecile"},   {175, 0xE006, "biquintile"},
    {176, 0xE007, "septile"},     {192, 0x2648, "Aries"},
    {193, 0x2649, "Taurus"},      {194, 0x264A, "Gemini"},
    {195, 0x264B, "Cancer"},      {196, 0x264C, "Leo"},
    {197, 0x264D, "Virgo"},       {198, 0x264E, "Libra"},
    {199, 0x264F, "Scorpio"},     {200, 0x2650, "Sagittarius"},
    {201, 0x2651, "Capricorn"},   {202, 0x2652, "Aquarius"},
    {203, 0x2653, "Pisces"},      {224, 0x2609, "Sun"},
    {225, 0x263F, "Mercury"},     {226, 0x2640, "Venus"},
    {227, 0x2642, "Mars"},        {228, 0x2643, "Jupiter"},
    {229, 0x2644, "Saturn"},      {230, 0x2645, "Uranus"},
    {231, 0x2646, "Neptune"},     {232, 0x2647, "Pluto"},
    {233, 0x263D, "Moon"},        {234, 0x260A, "North Node"},
    {235, 0x260B, "South Node"},  {236, 0x2295, "Part of Fortune; the Earth"},
    {237, 0xE000, "Ascendant"},   {238, 0xE001, "Midheaven"},
    {239, 0x26B7, "Chiron"},
};
// The count is taken from the array's size, so entries added to the table are searched with no
// other change.
const int kGlyphTableSize = sizeof kGlyphTable / sizeof kGlyphTable[0];

char32_t GlyphChar(int code) {
    // Printable ASCII bypasses the table, so digits and letters in a glyph string come through as
    // themselves.
    if (code >= 32 && code <= 126) return static_cast<char32_t>(code);
    for (int i = 0; i < kGlyphTableSize; ++i) {
        // A linear search in which the first match wins.
        if (kGlyphTable[i].code == code) return kGlyphTable[i].ch;
    }
    // Codes that are neither printable ASCII nor in the table give the replacement character
    // U+FFFD rather than failing.
    return 0xFFFD;
}

std::string Utf8(char32_t ch) {
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

std::string GlyphText(int code) {
    return Utf8(GlyphChar(code));
}

std::string GlyphString(const std::string& codes) {
    std::string out;
    // Reading through unsigned char keeps codes 128..255 positive, so they match the table instead
    // of going negative.
    for (unsigned char c : codes) out += GlyphText(c);
    return out;
}

}  // namespace talvorin
