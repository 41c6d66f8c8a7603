/*
 * Tests ChooseScreenProfile, which picks a class width, main window size and display scale from
 * the screen size in twips and the twips per pixel. Also tests the twip and pixel conversions and
 * StartScaleFor's rescaling after a resize.
 */
#include "app/screen_profile.h"

#include <gtest/gtest.h>

namespace talvorin {
namespace {

TEST(ScreenProfile, ChosenByWidthAndResolution) {
    struct Case {
        int widthPixels, heightPixels;
        double twipsPerPixel;
        double classWidth, windowWidth, windowHeight, displayScale;
    };
    // At 15 twips per pixel the scale is always 1.5; at 12 or 10 it is 1.2 except for the 640 wide
    // screen. Screens wider than 1024 use the 1024 class.
    const Case cases[] = {
        {640, 480, 15, 640, 8490, 7200, 1.5},      {640, 480, 12, 640, 8490, 7200, 1.5},
        {800, 600, 12, 800, 8400, 7200, 1.2},      {800, 600, 15, 800, 10725, 8940, 1.5},
        {1280, 1024, 15, 1024, 14050, 11505, 1.5}, {1280, 1024, 12, 1024, 10970, 9204, 1.2},
        {1920, 1080, 10, 1024, 10970, 9204, 1.2},  {1024, 768, 15, 1024, 14050, 11505, 1.5},
    };
    for (const Case& c : cases) {
        // The screen size goes in as twips, pixels times twips per pixel; 640 at 15 gives 9600.
        const ScreenProfile p =
            ChooseScreenProfile(c.widthPixels * c.twipsPerPixel, c.heightPixels * c.twipsPerPixel,
                                c.twipsPerPixel, c.twipsPerPixel);
        EXPECT_EQ(p.ScreenWidthPixels, c.widthPixels);
        EXPECT_EQ(p.ScreenHeightPixels, c.heightPixels);
        EXPECT_EQ(p.ScreenClassWidth, c.classWidth) << c.widthPixels << " " << c.twipsPerPixel;
        // The class height is three quarters of the class width, so 1024 gives 768.
        EXPECT_EQ(p.ScreenClassHeight, c.classWidth * 3 / 4);
        EXPECT_EQ(p.MainWindowWidth, c.windowWidth) << c.widthPixels << " " << c.twipsPerPixel;
        EXPECT_EQ(p.MainWindowHeight, c.windowHeight);
        EXPECT_EQ(p.DisplayScale, c.displayScale);
    }
}

TEST(ScreenProfile, TwipsPerPixelAndWindowPixels) {
    EXPECT_EQ(TwipsPerPixel(96), 15);
    EXPECT_EQ(TwipsPerPixel(120), 12);
    // 14050 / 15 is 936.67, which rounds to 937; 11505 / 15 is exactly 767.
    EXPECT_EQ(TwipsToPixels(14050, 15), 937);
    EXPECT_EQ(TwipsToPixels(11505, 15), 767);
}

TEST(ScreenProfile, StartScaleAfterResize) {
    EXPECT_EQ(StartScaleFor(1000, 800, 287), 281);   // 225 x 1000 / 800 = 281.25
    EXPECT_EQ(StartScaleFor(1000, -800, 287), 281);  // y may run upwards
    EXPECT_EQ(StartScaleFor(900, 800, 287), 253);    // 253.125
    EXPECT_EQ(StartScaleFor(1000, 1000, 287), 225);
    EXPECT_EQ(StartScaleFor(700, 800, 287), 244);
    EXPECT_EQ(StartScaleFor(0, 0, 287), 287);  // minimised: unchanged
}

}  // namespace
}  // namespace talvorin
