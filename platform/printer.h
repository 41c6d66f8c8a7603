// The printer: the system's default printer, or, where there is none, a PDF file in a folder the
// user can find. Pages are drawn through a Surface.
#pragma once

#include <optional>
#include <string>

#include "common/message.h"
#include "platform/surface.h"

namespace talvorin {

// The printable area of a page in points (1/72 inch).
struct PageSize {
    double widthPoints = 595, heightPoints = 842;  // A4 less no margin until a job says more
};

class Printer {
  public:
    virtual ~Printer() = default;
    // Starts a print job and returns the surface of its first page; nullptr when no job can be
    // started (then LastError() says why).
    virtual Surface* Begin(const std::string& documentName) = 0;
    // Ends the current page and starts the next one.
    virtual void NewPage() = 0;
    // Ends the job. When the pages went to a PDF file instead of a printer, returns the message
    // that tells the user where the file is.
    virtual std::optional<Message> End() = 0;
    virtual std::string LastError() const = 0;
    // The printable area of the current job's pages.
    virtual PageSize PrintablePage() const { return {}; }
    // Puts a picture (PNG bytes) on the current page, into the rectangle given in points from
    // the top left of the printable area; false when it cannot be read.
    virtual bool DrawPicture(const std::string& png, double left, double top, double width,
                             double height) = 0;
};

}  // namespace talvorin
