// A Surface that draws nothing and lists what was drawn, for tests. Text is measured with a
// simple model of the DAZEDO face (digits and letters 0.64 em wide, symbols 0.9 em, cells 1.17 em
// high) at a fixed number of chart units per point.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace talvorin {

struct RecordedPrimitive {
    enum Kind { Line, Circle, Text, Clear } kind = Line;
    // Line ends; a circle's centre in (x1, y1), its radius in x2 and its vertical radius in y2.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;                // the line's or circle's colour, the text's fore colour
    std::string text;              // UTF-8
    double width = 0, height = 0;  // the text's measures
    std::string face;
    double points = 0;
    bool bold = false;
};

class RecordingSurface : public Surface {
  public:
    // unitsPerPoint: chart units per point of font size (0.78 on a 1024 x 768 area).
    explicit RecordingSurface(double unitsPerPoint = 0.78) : unitsPerPoint_(unitsPerPoint) {}

    void Clear() override;
    void SetScale(double x1, double y1, double x2, double y2) override;
    void Line(double x1, double y1, double x2, double y2, int colour) override;
    void Circle(double cx, double cy, double radius, int colour) override;
    void Ellipse(double cx, double cy, double radiusX, double radiusY, int colour) override;
    void SetCurrent(double x, double y) override;
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void PrintText(const std::string& utf8) override;
    double TextWidth(const std::string& utf8) const override;
    double TextHeight(const std::string& utf8) const override;
    void SetFont(const std::string& face, double points, bool bold, bool italic) override;
    void SetForeColour(int paletteIndex) override { fore_ = paletteIndex; }
    void SetBackColour(int paletteIndex) override { back_ = paletteIndex; }
    void SetTransparentText(bool) override {}

    const std::vector<RecordedPrimitive>& Primitives() const { return primitives_; }
    std::vector<RecordedPrimitive> Texts() const;
    double ScaleLeft() const { return scale_[0]; }
    double ScaleTop() const { return scale_[1]; }
    double ScaleRight() const { return scale_[2]; }
    double ScaleBottom() const { return scale_[3]; }
    int BackColour() const { return back_; }

  private:
    double unitsPerPoint_;
    std::vector<RecordedPrimitive> primitives_;
    double scale_[4] = {0, 0, 1, 1};
    double x_ = 0, y_ = 0;
    std::string face_;
    double points_ = 10;
    bool bold_ = false;
    int fore_ = 0, back_ = 15;
};

}  // namespace talvorin
