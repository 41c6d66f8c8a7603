/*
 * Records each drawing call as a RecordedPrimitive, in call order, and draws nothing. Scale,
 * current position, font and colours are held as state. PrintText copies the current position,
 * font and fore colour into its record, then moves y by one text height in the direction the
 * scale's corners give. Text measures are EmWidth times the font's points times unitsPerPoint_.
 */
#include "platform/recording_surface.h"

namespace talvorin {

namespace {

// Characters of a UTF-8 text: ASCII counts narrow, anything else (the symbols) wide.
double EmWidth(const std::string& utf8) {
    double em = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80) {
            em += c == ' ' ? 0.32 : 0.64;
        } else if ((c & 0xC0) != 0x80) {
            em += 0.9;
        }
    }
    return em;
}

// A line or a circle: its four numbers and its colour.
RecordedPrimitive Shape(RecordedPrimitive::Kind kind, double x1, double y1, double x2, double y2,
                        int colour) {
    RecordedPrimitive p;
    p.kind = kind;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.colour = colour;
    return p;
}

}  // namespace

void RecordingSurface::Clear() {
    RecordedPrimitive p;
    p.kind = RecordedPrimitive::Clear;
    // Stores the back colour current at the time of the call; a later SetBackColour leaves this
    // record as it is.
    p.colour = back_;
    primitives_.push_back(p);
}

void RecordingSurface::SetScale(double x1, double y1, double x2, double y2) {
    scale_[0] = x1;
    scale_[1] = y1;
    scale_[2] = x2;
    scale_[3] = y2;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, int colour) {
    primitives_.push_back(Shape(RecordedPrimitive::Line, x1, y1, x2, y2, colour));
}

void RecordingSurface::Circle(double cx, double cy, double radius, int colour) {
    Ellipse(cx, cy, radius, radius, colour);
}

void RecordingSurface::Ellipse(double cx, double cy, double radiusX, double radiusY, int colour) {
    primitives_.push_back(Shape(RecordedPrimitive::Circle, cx, cy, radiusX, radiusY, colour));
}

void RecordingSurface::SetCurrent(double x, double y) {
    x_ = x;
    y_ = y;
}

void RecordingSurface::PrintText(const std::string& utf8) {
    RecordedPrimitive p;
    p.kind = RecordedPrimitive::Text;
    p.x1 = x_;
    p.y1 = y_;
    p.text = utf8;
    p.width = TextWidth(utf8);
    p.height = TextHeight(utf8);
    p.colour = fore_;
    p.face = face_;
    p.points = points_;
    p.bold = bold_;
    primitives_.push_back(p);
    // y grows upwards when the top edge is the larger one.
    y_ += scale_[1] > scale_[3] ? -p.height : p.height;
}

double RecordingSurface::TextWidth(const std::string& utf8) const {
    // At the defaults, 10 points and 0.78 units per point, "A 1" is 1.6 * 10 * 0.78 = 12.48 units
    // wide.
    return EmWidth(utf8) * points_ * unitsPerPoint_;
}

double RecordingSurface::TextHeight(const std::string&) const {
    // The height ignores the text: 1.17 * 10 * 0.78 = 9.126 units at the defaults.
    return 1.17 * points_ * unitsPerPoint_;
}

// The italic flag is dropped, and records carry no italic.
void RecordingSurface::SetFont(const std::string& face, double points, bool bold, bool) {
    face_ = face;
    points_ = points;
    bold_ = bold;
}

std::vector<RecordedPrimitive> RecordingSurface::Texts() const {
    std::vector<RecordedPrimitive> texts;
    for (const RecordedPrimitive& p : primitives_) {
        if (p.kind == RecordedPrimitive::Text) texts.push_back(p);
    }
    return texts;
}

}  // namespace talvorin
