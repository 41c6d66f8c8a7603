// The screen profile: the screen class and the main window's size chosen from the screen's width
// and resolution, and the wheel's scale after a resize. Sizes in twips (1440 per inch).
#pragma once

#include <cstdint>

namespace talvorin {

struct ScreenProfile {
    int16_t ScreenWidthPixels = 1024, ScreenHeightPixels = 768;
    double ScreenClassWidth = 1024, ScreenClassHeight = 768;
    double MainWindowWidth = 14050, MainWindowHeight = 11505;  // outer size, twips
    double DisplayScale = 1.5;
    double TwipsPerPixelX = 15, TwipsPerPixelY = 15;
};

// Twips per pixel for a logical resolution in dots per inch (15 at 96 dpi, 12 at 120 dpi).
double TwipsPerPixel(double dotsPerInch);

// Chooses the profile for a screen `widthTwips` x `heightTwips` with the given twips per pixel.
ScreenProfile ChooseScreenProfile(double widthTwips, double heightTwips, double twipsPerPixelX,
                                  double twipsPerPixelY);

// Twips to whole pixels, to the nearest.
int TwipsToPixels(double twips, double twipsPerPixel);

// The wheel's half-width in chart units for a drawing area `width` x `height` (any units): the
// area stays 225 units high above and below the centre while it is wider than high, else 244.
// An empty area (a minimised window) keeps `current`.
int16_t StartScaleFor(double width, double height, int16_t current);

}  // namespace talvorin
