// The Surface on a QPainter: a widget, a printer page, a QImage or a PDF page. User coordinates
// map onto a target rectangle of the painter's device; font sizes are points of the device.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <string>

#include "platform/surface.h"

class QImage;

namespace talvorin {

QColor PaletteQColor(int index);

class PainterSurface : public Surface {
  public:
    // Draws on `painter` inside `target` (device coordinates).
    PainterSurface(QPainter& painter, const QRectF& target);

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
    TextInk InkOf(const std::string& utf8) const override;
    void SetFont(const std::string& face, double points, bool bold, bool italic) override;
    void SetForeColour(int paletteIndex) override { fore_ = paletteIndex; }
    void SetBackColour(int paletteIndex) override { back_ = paletteIndex; }
    void SetTransparentText(bool transparent) override { transparent_ = transparent; }

  private:
    QPointF ToDevice(double x, double y) const;
    double UnitsPerPixelX() const;
    double UnitsPerPixelY() const;

    QPainter& painter_;
    QRectF target_;
    double scale_[4] = {0, 0, 1, 1};
    double x_ = 0, y_ = 0;
    QFont font_;
    QFontMetricsF metrics_;  // of font_ on the painter's device, kept with it
    std::string face_;
    double points_ = 0;
    bool bold_ = false, italic_ = false;
    int fore_ = 0, back_ = 15;
    bool transparent_ = true;
};

// Registers a font file with the application's font database for the run; false on failure (a
// missing file, or anything that is not a regular file).
bool RegisterApplicationFont(const std::string& path);
// The same, returning the font database's id of the font, or -1.
int AddApplicationFontFile(const std::string& path);

// Draws into a new width x height image (white before the drawing clears it).
QImage RenderToImage(int width, int height, const std::function<void(Surface&)>& draw);
// Writes the image as a PNG file through a temporary file that replaces `path` only when the
// whole file was written (WriteFileAtomically). Returns "" or the error with its cause.
std::string SavePng(const QImage& image, const std::string& path);
// Writes a one-page PDF of width x height pixels at 96 dots per inch the same way. Returns "" or
// the error with its cause.
std::string RenderToPdf(const std::string& path, int width, int height,
                        const std::function<void(Surface&)>& draw);
// Writes an SVG picture of width x height pixels, every text a text element in its own face, the
// same way. Returns "" or the error with its cause.
std::string RenderToSvg(const std::string& path, int width, int height, const std::string& title,
                        const std::function<void(Surface&)>& draw);

}  // namespace talvorin
