// The drawing surface of the wheel and of printed pages: user coordinates set by two corners,
// lines, circles, text printed at the current position (which then moves to the start of the
// next line), text measures, font and the 16-colour palette. Implemented on a widget, a printer
// page and an image (platform/qt) and by a recorder for tests (platform/recording_surface.h).
#pragma once

#include <cstdint>
#include <string>

namespace talvorin {

// The classic 16-colour palette, index 0..15 (0 black, 1 blue, ... 7 light grey, 8 dark grey,
// ... 15 white), as 0xRRGGBB.
uint32_t PaletteColour(int index);

// The inked part of a text: offsets from the top-left corner of its cell in user units, to the
// right and downwards (whichever way the user's y axis runs).
struct TextInk {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class Surface {
  public:
    virtual ~Surface() = default;

    // Clears to the back colour.
    virtual void Clear() = 0;
    // User coordinates: (x1, y1) is the top-left corner, (x2, y2) the bottom-right one; y may
    // grow upwards when y1 > y2.
    virtual void SetScale(double x1, double y1, double x2, double y2) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, int colour) = 0;
    virtual void Circle(double cx, double cy, double radius, int colour) = 0;
    // An ellipse with its axes along x and y (the wheel's rings, whose vertical radius carries
    // the wheel's factor 0.9675 like its spokes). Surfaces that draw no ellipse draw the circle.
    virtual void Ellipse(double cx, double cy, double radiusX, double radiusY, int colour) {
        (void)radiusY;
        Circle(cx, cy, radiusX, colour);
    }

    // Text at the current position (its top-left corner); afterwards the current x returns to
    // where it was before the text and y moves down by one text height.
    virtual void SetCurrent(double x, double y) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void PrintText(const std::string& utf8) = 0;
    virtual double TextWidth(const std::string& utf8) const = 0;
    virtual double TextHeight(const std::string& utf8) const = 0;
    // Where the current font puts ink for the text. Surfaces that cannot look at the glyphs give
    // the usual share of the cell: the face leaves room above the capitals, below the base line
    // and beside each glyph.
    virtual TextInk InkOf(const std::string& utf8) const;

    virtual void SetFont(const std::string& face, double points, bool bold = false,
                         bool italic = false) = 0;
    virtual void SetForeColour(int paletteIndex) = 0;
    virtual void SetBackColour(int paletteIndex) = 0;
    // Text drawn without filling its background (the printer's transparent mode).
    virtual void SetTransparentText(bool transparent) = 0;
};

}  // namespace talvorin
