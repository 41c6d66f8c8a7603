#include "platform/qt/qt_printer.h"

#include <QDateTime>
#include <QDir>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace talvorin {

std::string PdfFileName(const std::string& documentName, const std::string& stamp) {
    std::string name = "TALVORIN " + documentName + " " + stamp;
    for (char& c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return name + ".pdf";
}

QtPrinter::QtPrinter(SurfaceFactory makeSurface, std::string pdfFolder)
    : makeSurface_(std::move(makeSurface)), pdfFolder_(std::move(pdfFolder)) {}

QtPrinter::~QtPrinter() {
    if (painter_) End();
}

std::string QtPrinter::PdfFolder() const {
    if (!pdfFolder_.empty()) return pdfFolder_;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return folder.toStdString();
}

Surface* QtPrinter::Begin(const std::string& documentName) {
    if (painter_) End();
    error_.clear();
    pdfPath_.clear();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull() && pdfFolder_.empty()) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        const std::string stamp =
            QDateTime::currentDateTime().toString("yyyy-MM-dd hhmmss").toStdString();
        pdfPath_ = QDir(QString::fromStdString(PdfFolder()))
                       .filePath(QString::fromStdString(PdfFileName(documentName, stamp)))
                       .toStdString();
        printer_->setOutputFileName(QString::fromStdString(pdfPath_));
    }
    printer_->setDocName(QString::fromStdString(documentName));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        error_ = pdfPath_.empty() ? "The printer could not be started."
                                  : "The file " + pdfPath_ + " could not be written.";
        painter_.reset();
        printer_.reset();
        return nullptr;
    }
    surface_ = makeSurface_ ? makeSurface_(*painter_, *printer_) : nullptr;
    if (!surface_) {
        error_ = "Nothing can be drawn on the printer.";
        painter_->end();
        painter_.reset();
        printer_.reset();
    }
    return surface_.get();
}

void QtPrinter::NewPage() {
    if (printer_ && painter_) printer_->newPage();
}

std::optional<Message> QtPrinter::End() {
    if (!painter_) return std::nullopt;
    surface_.reset();
    painter_->end();
    painter_.reset();
    printer_.reset();
    if (pdfPath_.empty()) return std::nullopt;
    return Message{"No printer is set up. The pages were saved as the file " + pdfPath_ + ".",
                   "Information", MessageIcon::Information};
}

}  // namespace talvorin
