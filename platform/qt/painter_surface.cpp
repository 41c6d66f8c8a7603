/*
 * Draws through a QPainter in the program's own coordinates. SetScale names the user units at the
 * target rectangle's top-left and bottom-right corners, and ToDevice maps every point through
 * them. Text is drawn at a current position that each PrintText moves down one line. Font state is
 * cached together with metrics measured for the painter's device. The render helpers set up a
 * painter on an image, an in-memory PDF or an in-memory SVG, run the caller's draw function on a
 * PainterSurface, then return the image or write the bytes with the atomic writer.
 */
#include "platform/qt/painter_surface.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "common/program_file_names.h"
#include "common/text_file.h"

namespace talvorin {

QColor PaletteQColor(int index) {
    uint32_t rgb = PaletteColour(index);
    // The palette colour is 0xRRGGBB; for example 0x336699 gives red 51, green 102, blue 153, and
    // any top byte is ignored.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

PainterSurface::PainterSurface(QPainter& painter, const QRectF& target)
    : painter_(painter), target_(target), metrics_(QFont(), painter.device()) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    SetFont(GlyphFace, 10, false, false);
}

void PainterSurface::Clear() {
    painter_.fillRect(target_, PaletteQColor(back_));
}

void PainterSurface::SetScale(double x1, double y1, double x2, double y2) {
    scale_[0] = x1;
    scale_[1] = y1;
    scale_[2] = x2;
    scale_[3] = y2;
}

// Linear map of each axis. With scale (0, 100, 200, 0) on a 400×200 target at the origin, the
// point (50, 25) goes to x = 50/200·400 = 100 and y = (25−100)/(0−100)·200 = 150; a top value
// larger than the bottom flips y upward.
QPointF PainterSurface::ToDevice(double x, double y) const {
    return {target_.left() + (x - scale_[0]) / (scale_[2] - scale_[0]) * target_.width(),
            target_.top() + (y - scale_[1]) / (scale_[3] - scale_[1]) * target_.height()};
}

double PainterSurface::UnitsPerPixelX() const {
    // fabs keeps the size positive when an axis is flipped; these factors convert between pixels
    // and user units.
    return std::fabs(scale_[2] - scale_[0]) / target_.width();
}

double PainterSurface::UnitsPerPixelY() const {
    return std::fabs(scale_[3] - scale_[1]) / target_.height();
}

namespace {

QPen LinePen(int colour, const QRectF& target) {
    // About one pixel on a 1024-pixel-wide area, thicker on larger areas and pages.
    QPen pen(PaletteQColor(colour));
    // A page 2480 pixels wide gets 2480/900, about 2.76 pixels; below 900 pixels the pen stays at
    // 1.
    pen.setWidthF(std::max(1.0, target.width() / 900.0));
    return pen;
}

}  // namespace

void PainterSurface::Line(double x1, double y1, double x2, double y2, int colour) {
    painter_.setPen(LinePen(colour, target_));
    painter_.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PainterSurface::Circle(double cx, double cy, double radius, int colour) {
    Ellipse(cx, cy, radius, radius, colour);
}

void PainterSurface::Ellipse(double cx, double cy, double radiusX, double radiusY, int colour) {
    painter_.setPen(LinePen(colour, target_));
    painter_.setBrush(Qt::NoBrush);
    // The radii are converted per axis, so a circle on unequal x and y scales is drawn as a device
    // ellipse.
    painter_.drawEllipse(ToDevice(cx, cy), radiusX / UnitsPerPixelX(), radiusY / UnitsPerPixelY());
}

void PainterSurface::SetCurrent(double x, double y) {
    x_ = x;
    y_ = y;
}

void PainterSurface::PrintText(const std::string& utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetricsF& fm = metrics_;
    // The current point is the text's top-left. The background box is filled unless transparent_,
    // and the base line sits one ascent lower.
    QPointF topLeft = ToDevice(x_, y_);
    if (!transparent_) {
        painter_.fillRect(QRectF(topLeft, QSizeF(fm.horizontalAdvance(text), fm.height())),
                          PaletteQColor(back_));
    }
    painter_.setPen(PaletteQColor(fore_));
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), text);
    double height = fm.height() * UnitsPerPixelY();
    // The next line goes down the device: the step is subtracted when y runs upward (top value
    // above bottom value).
    y_ += scale_[1] > scale_[3] ? -height : height;
}

double PainterSurface::TextWidth(const std::string& utf8) const {
    return metrics_.horizontalAdvance(
               QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) *
           UnitsPerPixelX();
}

double PainterSurface::TextHeight(const std::string&) const {
    return metrics_.height() * UnitsPerPixelY();
}

TextInk PainterSurface::InkOf(const std::string& utf8) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QRectF ink = metrics_.tightBoundingRect(text);
    // Text with no ink, such as spaces, gives an empty TextInk.
    if (ink.isEmpty()) return {};
    // A pixel more on every side for the anti-aliased edge; the rectangle is measured from
    // the base line, the text printed from its top.
    const double ascent = metrics_.ascent(), edge = 1.0;
    // tightBoundingRect is measured from the base line with negative tops; adding the ascent
    // measures from the text's top. With ascent 12 and ink top −9, the top edge is 12 − 9 − 1 = 2
    // pixels down.
    return {(ink.left() - edge) * UnitsPerPixelX(), (ascent + ink.top() - edge) * UnitsPerPixelY(),
            (ink.right() + edge) * UnitsPerPixelX(),
            (ascent + ink.bottom() + edge) * UnitsPerPixelY()};
}

void PainterSurface::SetFont(const std::string& face, double points, bool bold, bool italic) {
    // A zero or negative size becomes 1 point. An unchanged font returns early, so the font and
    // metrics are rebuilt only on a change.
    points = points > 0 ? points : 1;
    if (face == face_ && points == points_ && bold == bold_ && italic == italic_) return;
    face_ = face;
    points_ = points;
    bold_ = bold;
    italic_ = italic;
    font_ = QFont(QString::fromStdString(face));
    font_.setPointSizeF(points);
    font_.setBold(bold);
    font_.setItalic(italic);
    // Without font merging Qt takes no glyphs from other fonts, so missing characters are not
    // drawn in a substitute face.
    font_.setStyleStrategy(QFont::NoFontMerging);
    metrics_ = QFontMetricsF(font_, painter_.device());
    painter_.setFont(font_);
}

int AddApplicationFontFile(const std::string& path) {
    // Read by the program's own reader: a pipe in the font's place is refused, not waited on.
    constexpr std::size_t MaxFontBytes = 32u << 20;
    const FileText file = ReadWholeFile(path, MaxFontBytes);
    // A failed read gives −1, the same value Qt uses for a font it cannot add.
    if (!file.ok()) return -1;
    return QFontDatabase::addApplicationFontFromData(
        QByteArray(file.content.data(), static_cast<qsizetype>(file.content.size())));
}

bool RegisterApplicationFont(const std::string& path) {
    return AddApplicationFontFile(path) >= 0;
}

// The image starts white, and the painter is ended before the image is returned, so all drawing is
// finished.
QImage RenderToImage(int width, int height, const std::function<void(Surface&)>& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, QRectF(0, 0, width, height));
    draw(surface);
    painter.end();
    return image;
}

std::string SavePng(const QImage& image, const std::string& path) {
    // Encoded in memory and written by the program's own atomic writer: a failed write leaves an
    // earlier file as it was, and the error names its cause.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "cannot be written (the image was not encoded)";
    return WriteFileAtomically(path, png.toStdString());
}

std::string RenderToPdf(const std::string& path, int width, int height,
                        const std::function<void(Surface&)>& draw) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        // At 96 dots per inch one pixel is 0.75 point, so an 800-pixel width becomes a 600-point
        // page and the target rectangle fills it exactly.
        writer.setPageSize(QPageSize(QSizeF(width * 0.75, height * 0.75), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator("TALVORIN");
        QPainter painter;
        if (!painter.begin(&writer)) return "cannot be written (the PDF could not be started)";
        PainterSurface surface(painter, QRectF(0, 0, width, height));
        draw(surface);
        if (!painter.end()) return "cannot be written (the PDF could not be finished)";
    }
    return WriteFileAtomically(path, pdf.toStdString());
}

std::string RenderToSvg(const std::string& path, int width, int height, const std::string& title,
                        const std::function<void(Surface&)>& draw) {
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // The size and view box are the same, so one SVG unit equals one pixel of the target
        // rectangle.
        generator.setSize(QSize(width, height));
        generator.setViewBox(QRect(0, 0, width, height));
        generator.setResolution(96);
        generator.setTitle(QString::fromStdString(title));
        generator.setDescription("Chart wheel drawn by TALVORIN");
        QPainter painter;
        if (!painter.begin(&generator)) return "cannot be written (the SVG could not be started)";
        PainterSurface surface(painter, QRectF(0, 0, width, height));
        draw(surface);
        if (!painter.end()) return "cannot be written (the SVG could not be finished)";
    }
    return WriteFileAtomically(path, svg.toStdString());
}

}  // namespace talvorin
