/*
 * Turns printable text into files and pages. LoadPrintFile reads the print file, splits it into
 * lines and flags lines longer than the option's limit, and PrintTextPoints turns that flag into a
 * smaller font. PrintFileBytes writes edited text back with CR LF ends. PrintTextLines sends lines
 * to a Printer page by page, starting a new page at the option's line count through
 * PageHoldsItsLines or when the page runs out of height.
 */
#include "dialogs/text_printing.h"

#include <cmath>

#include "common/program_file_names.h"
#include "common/text_file.h"

namespace talvorin {

std::optional<PrintFileContent> LoadPrintFile(const std::string& programFolder,
                                              const ProgramOptions& options, std::string& error) {
    const std::string path = JoinPath(programFolder, PrintFileName);
    FileText file = ReadWholeFile(path);
    if (!file.ok()) {
        error = "The file " + path + " " + file.error + ".";
        return std::nullopt;
    }
    PrintFileContent content;
    const std::vector<std::string> lines = SplitLines(file.content);
    content.LongLinesFlag = HasLongLines(lines, options);
    for (const std::string& line : lines) content.text += line + "\n";
    return content;
}

std::size_t CharacterCount(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) {
        // Only UTF-8 continuation bytes (10xxxxxx) are skipped, so each sequence counts once at
        // its lead byte: "é" stored as C3 A9 counts 1.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

bool HasLongLines(const std::vector<std::string>& lines, const ProgramOptions& options) {
    const double longest = options[OptionName::PrintedLineLength];
    for (const std::string& line : lines) {
        // With the option at 80, a line of 81 characters is long, and PrintTextPoints then gives
        // 10 points; a line of exactly 80 is not long.
        if (static_cast<double>(CharacterCount(line)) > longest) return true;
    }
    return false;
}

double PrintTextPoints(bool longLines) {
    return longLines ? 10 : 12;
}

std::string PrintFileBytes(const std::string& editedText) {
    std::string bytes;
    bytes.reserve(editedText.size() + editedText.size() / 16 + 2);
    for (std::size_t i = 0; i < editedText.size(); ++i) {
        const char c = editedText[i];
        if (c == '\r') {
            // A CR LF pair and a lone CR both become one CR LF, so text already in CR LF form is
            // not doubled: "a\r\nb" gives "a\r\nb\r\n".
            if (i + 1 < editedText.size() && editedText[i + 1] == '\n') ++i;
            bytes += "\r\n";
        } else if (c == '\n') {
            bytes += "\r\n";
        } else {
            bytes += c;
        }
    }
    return bytes + "\r\n";
}

bool PageHoldsItsLines(int linesOnPage, const ProgramOptions& options) {
    const int perPage = options.Whole(OptionName::PrintedLinesPerPage);
    return perPage > 0 && linesOnPage >= perPage;
}

std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& lines,
                                                 const ProgramOptions& options) {
    // Starting with one page means an empty input still gives one empty page.
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& line : lines) {
        if (PageHoldsItsLines(static_cast<int>(pages.back().size()), options)) pages.emplace_back();
        pages.back().push_back(line);
    }
    return pages;
}

std::optional<Message> PrintTextLines(Printer& printer, const std::string& documentName,
                                      const std::vector<std::string>& lines,
                                      const ProgramOptions& options, const std::string& face,
                                      double points) {
    Surface* page = printer.Begin(documentName);
    if (!page) {
        return Message{"Nothing was printed. " + printer.LastError(), "Warning!",
                       MessageIcon::Exclamation};
    }
    // Page coordinates in points from the top left of the printable area.
    const PageSize size = printer.PrintablePage();
    auto startPage = [&] {
        page->SetScale(0, 0, size.widthPoints, size.heightPoints);
        page->SetFont(face, points, false, false);
        page->SetForeColour(0);
        page->SetTransparentText(true);
        page->SetCurrent(0, 0);
    };
    startPage();
    int onPage = 0;
    for (const std::string& line : lines) {
        const double height = std::fabs(page->TextHeight("X"));
        // The first line of a page never moves on, so a line taller than the page still prints
        // instead of pushing through blank pages. Under this scale y grows down the page.
        const bool noRoom = onPage > 0 && page->CurrentY() + height > size.heightPoints;
        if (PageHoldsItsLines(onPage, options) || noRoom) {
            printer.NewPage();
            startPage();
            onPage = 0;
        }
        // Each line goes back to the left edge while keeping the height the surface reached after
        // the previous line.
        page->SetCurrent(0, page->CurrentY());
        page->PrintText(line);
        ++onPage;
    }
    return printer.End();
}

}  // namespace talvorin
