// The committed glyph face: named DAZEDO, with a drawn glyph for every code of the glyph table.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>

#include "display/glyphs.h"

namespace talvorin {
namespace {

// The face is read from the source tree's data folder, so these tests check the committed file
// itself rather than any installed copy.
const QString kFontPath = QString(TALVORIN_SOURCE_DIR) + "/data/dazedo.ttf";

TEST(GlyphFont, IsTheFamilyDazedo) {
    // addApplicationFont gives -1 when the file cannot be loaded. Comparing against a one-element
    // list demands that the face declares exactly one family.
    int id = QFontDatabase::addApplicationFont(kFontPath);
    ASSERT_GE(id, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"DAZEDO"});
}

TEST(GlyphFont, HasAnInkedGlyphForEveryCodeOfTheTable) {
    QRawFont font(kFontPath, 24);
    ASSERT_TRUE(font.isValid());
    // Qt maps a character the face lacks to glyph index 0, so a nonzero index means the face has a
    // glyph of its own. An ASSERT inside the lambda leaves only the lambda, so the loops still
    // check the remaining codes.
    auto expectInked = [&](char32_t ch, const char* what) {
        ASSERT_TRUE(font.supportsCharacter(ch)) << what << " U+" << std::hex << uint32_t(ch);
        QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&ch, 1));
        ASSERT_EQ(indexes.size(), 1);
        EXPECT_NE(indexes[0], 0u) << what;
        // A space draws no ink, so its outline is allowed to be empty.
        if (ch != U' ') {
            EXPECT_FALSE(font.pathForGlyph(indexes[0]).isEmpty()) << what;
        }
    };
    for (int i = 0; i < kGlyphTableSize; ++i) expectInked(kGlyphTable[i].ch, kGlyphTable[i].what);
    // Codes 32 to 126 are the printable ASCII range.
    for (int code = 32; code <= 126; ++code) expectInked(GlyphChar(code), "ASCII");
}

}  // namespace
}  // namespace talvorin
