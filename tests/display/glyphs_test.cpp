// The glyph table: every code of the wheel has one character, and text becomes UTF-8.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "display/glyphs.h"

namespace talvorin {
namespace {

TEST(GlyphTable, CoversEveryCodeOnceWithDistinctCharacters) {
    std::set<int> codes;
    std::set<char32_t> chars;
    for (int i = 0; i < kGlyphTableSize; ++i) {
        EXPECT_TRUE(codes.insert(kGlyphTable[i].code).second) << kGlyphTable[i].code;
        EXPECT_TRUE(chars.insert(kGlyphTable[i].ch).second) << kGlyphTable[i].what;
    }
    std::set<int> wanted = {RetrogradeGlyph};
    for (int b = 1; b <= 16; ++b) wanted.insert(BodyGlyph(b));
    for (int s = 1; s <= 12; ++s) wanted.insert(SignGlyph(s));
    for (int a = 2; a <= 17; ++a) wanted.insert(AspectGlyph(a));
    EXPECT_EQ(codes, wanted);
}

// Each aspect's glyph in the aspect table is the glyph the face draws for that aspect.
TEST(GlyphTable, AspectRowsNameTheirGlyphs) {
    for (const AspectRow& row : Aspects) {
        if (row.aspect == Aspect::None) continue;
        const GlyphMapping* found = nullptr;
        for (int i = 0; i < kGlyphTableSize; ++i) {
            if (kGlyphTable[i].code == row.glyph) found = &kGlyphTable[i];
        }
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(std::string(found->what), row.name);
    }
}

TEST(GlyphTable, StandardSymbolsAndPlainAscii) {
    EXPECT_EQ(GlyphChar(224), U'\u2609');  // Sun
    EXPECT_EQ(GlyphChar(233), U'\u263D');  // Moon
    EXPECT_EQ(GlyphChar(192), U'\u2648');  // Aries
    EXPECT_EQ(GlyphChar(203), U'\u2653');  // Pisces
    EXPECT_EQ(GlyphChar(161), U'\u260C');  // conjunction
    EXPECT_EQ(GlyphChar(156), U'\u211E');  // retrograde
    EXPECT_EQ(GlyphChar(EarthGlyph), U'\u2295');
    EXPECT_GE(GlyphChar(237), U'\uE000');  // the Ascendant mark is private
    EXPECT_EQ(GlyphChar('7'), U'7');
    EXPECT_EQ(GlyphChar(' '), U' ');
    EXPECT_EQ(GlyphChar(200 + 100), U'\uFFFD');
    EXPECT_EQ(GlyphText(224), "\xE2\x98\x89");
    EXPECT_EQ(GlyphString(std::string("1") + static_cast<char>(192)), "1\xE2\x99\x88");
}

}  // namespace
}  // namespace talvorin
