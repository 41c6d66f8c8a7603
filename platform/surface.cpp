/*
 * Holds the palette lookup and the ink box that surfaces fall back on when they cannot inspect
 * glyphs.
 */
#include "platform/surface.h"

#include <array>
#include <cmath>

namespace talvorin {

uint32_t PaletteColour(int index) {
    // The classic 16-colour palette, in its classic order.
    static constexpr std::array<uint32_t, 16> kPalette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // Indices outside 0..15 give black.
    if (index < 0 || index > 15) return kPalette[0];
    return kPalette[static_cast<std::size_t>(index)];
}

TextInk Surface::InkOf(const std::string& utf8) const {
    // Width 100 and height 20 give ink 6, 3.2, 94, 17.2. fabs keeps a negative height from
    // flipping the offsets.
    const double width = TextWidth(utf8), height = std::fabs(TextHeight(utf8));
    return {0.06 * width, 0.16 * height, 0.94 * width, 0.86 * height};
}

}  // namespace talvorin
