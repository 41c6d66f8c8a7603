/*
 * Runs a print job on the system's default printer, or in a PDF file when no printer is set up,
 * when the printer refuses the job, or when a PDF folder or file was given. Begin picks the target
 * and builds a QPrinter, a QPainter on it and a page surface from the factory. NewPage and
 * DrawPicture act on that job. End closes the painter, checks the printer's state and, for a PDF,
 * moves the finished temporary over the final path and words a message for the user.
 */
#include "platform/qt/qt_printer.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <unistd.h>

#include "common/text_file.h"
#include "platform/qt/painter_surface.h"

namespace talvorin {

// Keeps only ASCII letters, digits, space, '-' and '_'. A document "a/b.c" gives "TALVORIN a_b_c
// ", then the stamp and ".pdf"; each byte of a multi-byte UTF-8 character becomes its own '_'.
std::string PdfFileName(const std::string& documentName, const std::string& stamp) {
    std::string name = "TALVORIN " + documentName + " " + stamp;
    for (char& c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return name + ".pdf";
}

namespace {

// QPrinter does not report a write that failed on the way (a full disk): it would pass a PDF cut
// short for a whole one. A whole PDF ends in its end-of-file mark.
bool IsWholePdf(const std::string& path) {
    // Read with a limit of 1u << 30 bytes; a failed read counts as not whole. The mark must lie
    // within the last 16 bytes: "%%EOF\n" at the very end is 6 from the end and passes.
    const FileText pdf = ReadWholeFile(path, 1u << 30);
    const auto mark = pdf.ok() ? pdf.content.rfind("%%EOF") : std::string::npos;
    return mark != std::string::npos && pdf.content.size() - mark <= 16;
}

}  // namespace

std::unique_ptr<Surface> PrintablePageSurface(QPainter& painter, QPrinter& printer) {
    // The target starts at 0,0 and has the size of the paintable area in device pixels at the
    // printer's resolution.
    const QRectF area(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    return std::make_unique<PainterSurface>(painter, area);
}

QtPrinter::QtPrinter(SurfaceFactory makeSurface, std::string pdfFolder)
    : makeSurface_(std::move(makeSurface)), pdfFolder_(std::move(pdfFolder)) {}

QtPrinter::~QtPrinter() {
    // A job still open is finished here, and its message is dropped.
    if (painter_) End();
    DropPdfTemporary();
}

std::string QtPrinter::PdfFolder() const {
    if (!pdfFolder_.empty()) return pdfFolder_;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return folder.toStdString();
}

bool QtPrinter::StartPdf(const std::string& documentName) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    // A file set by SetPdfFile takes precedence over the folder and the generated name.
    if (!pdfFile_.empty()) {
        pdfPath_ = pdfFile_;
    } else {
        const std::string stamp =
            QDateTime::currentDateTime().toString("yyyy-MM-dd hhmmss").toStdString();
        pdfPath_ = QDir(QString::fromStdString(PdfFolder()))
                       .filePath(QString::fromStdString(PdfFileName(documentName, stamp)))
                       .toStdString();
    }
    // The file is written under a temporary name: a failed job never leaves half a PDF, nor
    // spoils an earlier file of that name.
    if (std::string error = ReserveTemporary(pdfPath_, pdfTemp_); !error.empty()) {
        error_ = "The file " + pdfPath_ + " " + error + ".";
        pdfTemp_.clear();
        return false;
    }
    printer_->setOutputFileName(QString::fromStdString(pdfTemp_));
    return true;
}

void QtPrinter::DropPdfTemporary() {
    // Clearing the name keeps a later call from unlinking the same path again.
    if (!pdfTemp_.empty()) ::unlink(pdfTemp_.c_str());
    pdfTemp_.clear();
}

void QtPrinter::Discard() {
    // The surface goes first because it may hold a reference to the painter (PainterSurface does);
    // the painter ends before the printer it draws on is destroyed.
    surface_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    printer_.reset();
}

bool QtPrinter::StartPainter(const std::string& documentName) {
    printer_->setDocName(QString::fromStdString(documentName));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        Discard();
        return false;
    }
    // A missing factory, or one that returns null, makes the job useless, so it is torn down with
    // an error of its own.
    surface_ = makeSurface_ ? makeSurface_(*painter_, *printer_) : nullptr;
    if (!surface_) {
        error_ = "Nothing can be drawn on the printer.";
        Discard();
        return false;
    }
    return true;
}

Surface* QtPrinter::Begin(const std::string& documentName) {
    // An open job is ended first, dropping its message, and every field the previous job set is
    // cleared.
    if (painter_) End();
    error_.clear();
    pdfPath_.clear();
    printerName_.clear();
    refusedBy_.clear();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // The printer is tried only when no PDF folder or file was configured, since either one sends
    // every job to PDF.
    if (!info.isNull() && pdfFolder_.empty() && pdfFile_.empty()) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printerName_ = info.printerName().toStdString();
        if (StartPainter(documentName)) return surface_.get();
        // The printer refused the job: the pages go to a file instead of being lost.
        refusedBy_ = printerName_;
        printerName_.clear();
    }
    // Where neither step left a reason, a generic one is used, and the reserved temporary is
    // removed.
    if (!StartPdf(documentName) || !StartPainter(documentName)) {
        if (error_.empty()) error_ = "The file " + pdfPath_ + " could not be written.";
        DropPdfTemporary();
        pdfPath_.clear();
        return nullptr;
    }
    return surface_.get();
}

void QtPrinter::NewPage() {
    if (printer_ && painter_) printer_->newPage();
}

PageSize QtPrinter::PrintablePage() const {
    if (!printer_) return {};
    // Measured in points, the unit DrawPicture takes.
    const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Point);
    return {area.width(), area.height()};
}

bool QtPrinter::DrawPicture(const std::string& png, double left, double top, double width,
                            double height) {
    if (!painter_) return false;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                            static_cast<int>(png.size())))
        return false;
    // Positions come in points. At 600 dots per inch, one point is 600 / 72 ≈ 8.33 pixels, so a
    // left edge of 72 points lands 600 pixels in. save and restore keep the smoothing hint out of
    // later drawing.
    const double pixelsPerPoint = printer_->resolution() / 72.0;
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawImage(QRectF(left * pixelsPerPoint, top * pixelsPerPoint, width * pixelsPerPoint,
                               height * pixelsPerPoint),
                        image);
    painter_->restore();
    return true;
}

std::optional<Message> QtPrinter::End() {
    if (!painter_) return std::nullopt;
    surface_.reset();
    // The printer's state is read before the printer is released; the job fails when the painter
    // cannot end or the state is Error or Aborted.
    const bool ended = painter_->end();
    const bool failed = !ended || printer_->printerState() == QPrinter::Error ||
                        printer_->printerState() == QPrinter::Aborted;
    painter_.reset();
    printer_.reset();
    std::string reason;
    if (!failed && !pdfTemp_.empty()) {
        // Only a PDF that passes the end-of-file check is committed. Once it has been moved, the
        // temporary name is forgotten so DropPdfTemporary removes nothing.
        reason = IsWholePdf(pdfTemp_) ? CommitTemporary(pdfTemp_, pdfPath_)
                                      : "cannot be written whole (is the disk full?)";
        if (reason.empty()) pdfTemp_.clear();
    }
    if (failed || !reason.empty()) {
        DropPdfTemporary();
        // pdfPath_ is empty exactly when the job went to a printer.
        const std::string where =
            pdfPath_.empty() ? "the printer " + printerName_ : "the file " + pdfPath_;
        return Message{"The pages could not be sent to " + where +
                           (reason.empty() ? "" : ", which " + reason) + ".",
                       "Warning!", MessageIcon::Exclamation};
    }
    // A printer job, or output to the file given by SetPdfFile, ends with no message. Any other
    // PDF is reported, naming the printer that refused the job when there was one.
    if (pdfPath_.empty() || !pdfFile_.empty()) return std::nullopt;
    const std::string why = refusedBy_.empty()
                                ? "No printer is set up."
                                : "The printer " + refusedBy_ + " could not start the job.";
    return Message{why + " The pages were saved as the file " + pdfPath_ + ".", "Information",
                   MessageIcon::Information};
}

}  // namespace talvorin
