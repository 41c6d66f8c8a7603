// The Printer on Qt: the system's default printer; where none is set up, a PDF file in the
// user's documents folder (or home folder), named after the document and the time.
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

    // `pdfFolder` overrides where the PDF goes when there is no printer (for tests).
    explicit QtPrinter(SurfaceFactory makeSurface, std::string pdfFolder = "");
    ~QtPrinter() override;

    Surface* Begin(const std::string& documentName) override;
    void NewPage() override;
    std::optional<Message> End() override;
    std::string LastError() const override { return error_; }

    // The folder where PDF output goes when no printer is set up.
    std::string PdfFolder() const;
    // The PDF file of the last job, or "" when it went to a printer.
    const std::string& PdfPath() const { return pdfPath_; }

  private:
    SurfaceFactory makeSurface_;
    std::string pdfFolder_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Surface> surface_;
    std::string pdfPath_, error_;
};

// A file name made of the document's name and a time stamp, with every character that could
// change the folder or confuse a shell replaced by '_'.
std::string PdfFileName(const std::string& documentName, const std::string& stamp);

}  // namespace talvorin
