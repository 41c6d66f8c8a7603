/*
 * Picks one of five fixed rows (screen class, main window size in twips and display scale) from
 * the screen's pixel width and its whole twips per pixel, and converts between dots per inch,
 * twips and pixels. StartScaleFor gives the wheel's scale from the drawing area's shape.
 */
#include "app/screen_profile.h"

#include <cmath>

#include "common/numeric.h"

namespace talvorin {

namespace {

struct ProfileRow {
    double classWidth, classHeight, windowWidth, windowHeight, displayScale;
};

constexpr ProfileRow Vga{640, 480, 8490, 7200, 1.5};
constexpr ProfileRow SvgaLargeFonts{800, 600, 8400, 7200, 1.2};
constexpr ProfileRow Svga{800, 600, 10725, 8940, 1.5};
constexpr ProfileRow Xga{1024, 768, 14050, 11505, 1.5};
constexpr ProfileRow XgaLargeFonts{1024, 768, 10970, 9204, 1.2};

// Only the width and the rounded twips per pixel choose the row. A width of 640 always gives Vga.
// At 800, 12 twips per pixel (120 dpi) gives the large-fonts row. Any other width, 1280 too, falls
// to the 1024 rows, where 15 gives Xga.
const ProfileRow& ChooseRow(int widthPixels, int twipsPerPixelX) {
    if (widthPixels == 640) return Vga;
    if (widthPixels == 800) return twipsPerPixelX == 12 ? SvgaLargeFonts : Svga;
    return twipsPerPixelX == 15 ? Xga : XgaLargeFonts;
}

}  // namespace

double TwipsPerPixel(double dotsPerInch) {
    // A resolution of zero or below falls back to 15, the 96 dpi value; 120 dpi gives 1440 / 120 =
    // 12.
    return dotsPerInch > 0 ? 1440.0 / dotsPerInch : 15.0;
}

ScreenProfile ChooseScreenProfile(double widthTwips, double heightTwips, double twipsPerPixelX,
                                  double twipsPerPixelY) {
    ScreenProfile p;
    p.TwipsPerPixelX = twipsPerPixelX;
    p.TwipsPerPixelY = twipsPerPixelY;
    // For example, 15360 twips at 15 twips per pixel is 1024 pixels.
    p.ScreenWidthPixels = RoundHalfEven16(widthTwips / twipsPerPixelX);
    p.ScreenHeightPixels = RoundHalfEven16(heightTwips / twipsPerPixelY);
    // Resolutions are compared as the whole twips per pixel the system reports.
    const ProfileRow& row =
        ChooseRow(p.ScreenWidthPixels, static_cast<int>(RoundHalfEven(twipsPerPixelX)));
    p.ScreenClassWidth = row.classWidth;
    p.ScreenClassHeight = row.classHeight;
    p.MainWindowWidth = row.windowWidth;
    p.MainWindowHeight = row.windowHeight;
    p.DisplayScale = row.displayScale;
    return p;
}

int TwipsToPixels(double twips, double twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

int16_t StartScaleFor(double width, double height, int16_t current) {
    const double w = std::fabs(width), h = std::fabs(height);
    // A zero side would divide by zero below, so the scale already in use is kept.
    if (w == 0 || h == 0) return current;
    // For a 1000 x 500 area, h / w = 0.5 and 225 / 0.5 = 450; a square area gives 225.
    if (w >= h) return RoundHalfEven16(225.0 / (h / w));
    return 244;
}

}  // namespace talvorin
