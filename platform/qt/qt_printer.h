// The Printer on Qt: the system's default printer; where none is set up or it cannot start a
// job, a PDF file in the user's documents folder (or home folder), named after the document and
// the time.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>

#include "platform/printer.h"

namespace talvorin {

class QtPrinter : public Printer {
  public:
    // Makes the page surface that draws with a painter on the printer.
    using SurfaceFactory =
        std::function<std::unique_ptr<Surface>(QPainter& painter, QPrinter& printer)>;

    // `pdfFolder` overrides where the PDF goes, and sends every job there (for tests).
    explicit QtPrinter(SurfaceFactory makeSurface, std::string pdfFolder = "");
    ~QtPrinter() override;

    // Sends every job into this PDF file, without a message (the command line's output).
    void SetPdfFile(std::string path) { pdfFile_ = std::move(path); }

    Surface* Begin(const std::string& documentName) override;
    void NewPage() override;
    std::optional<Message> End() override;
    std::string LastError() const override { return error_; }
    PageSize PrintablePage() const override;
    bool DrawPicture(const std::string& png, double left, double top, double width,
                     double height) override;

    // The folder where PDF output goes when no printer is set up.
    std::string PdfFolder() const;
    // The PDF file of the last job, or "" when it went to a printer.
    const std::string& PdfPath() const { return pdfPath_; }

  private:
    bool StartPainter(const std::string& documentName);
    bool StartPdf(const std::string& documentName);
    void DropPdfTemporary();
    void Discard();

    SurfaceFactory makeSurface_;
    std::string pdfFolder_, pdfFile_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Surface> surface_;
    std::string pdfPath_, error_, printerName_, refusedBy_;
    // The PDF is written into this temporary beside pdfPath_ and moved over it once complete.
    std::string pdfTemp_;
};

// A file name made of the document's name and a time stamp, with every character that could
// change the folder or confuse a shell replaced by '_'.
std::string PdfFileName(const std::string& documentName, const std::string& stamp);

// A surface factory that draws on the whole printable area of the page.
std::unique_ptr<Surface> PrintablePageSurface(QPainter& painter, QPrinter& printer);

}  // namespace talvorin
