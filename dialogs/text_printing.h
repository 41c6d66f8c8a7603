// Printing of text: PRNTFILE.XXX loaded into the print window, the font size its longest line
// asks for, the file written back from the edited text, and the pages of the print.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "common/tables.h"
#include "platform/printer.h"

namespace talvorin {

inline constexpr const char* PrintWindowCaption = "Data To Be Printed";
inline constexpr const char* PrintWindowHint = "Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.";
inline constexpr const char* PrintTextFace = "Courier New";

// The text of the print window as loaded from PRNTFILE.XXX.
struct PrintFileContent {
    std::string text;            // every line followed by a line end ("\n")
    bool LongLinesFlag = false;  // some line is longer than option 51 characters
};

// Reads PRNTFILE.XXX; nothing when it cannot be read (then `error` says why).
std::optional<PrintFileContent> LoadPrintFile(const std::string& programFolder,
                                              const ProgramOptions& options, std::string& error);

// The length of a line in characters (UTF-8 sequences count once).
std::size_t CharacterCount(const std::string& utf8);
bool HasLongLines(const std::vector<std::string>& lines, const ProgramOptions& options);

// 10 points when some line is longer than option 51 characters, else 12.
double PrintTextPoints(bool longLines);

// The bytes written back before printing: the edited text with CR LF line ends and one more
// CR LF at its end, so that the printed text ends with an empty line.
std::string PrintFileBytes(const std::string& editedText);

// True when a page with this many lines is full by option 49 (0 or less: never).
bool PageHoldsItsLines(int linesOnPage, const ProgramOptions& options);

// The lines of each printed page: option 49 lines a page (0 or less: one page for everything).
// A page is started only for a line that follows, so no empty page closes the print.
std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& lines,
                                                 const ProgramOptions& options);

// Prints the lines on the printer from the page's top left in `face` at `points`, as PrintPages
// divides them; a page that is full before option 49 lines continues on the next one (which then
// counts its own option 49 lines), so no line falls off the paper.
// Returns the message to show: where a PDF went, or why nothing was printed.
std::optional<Message> PrintTextLines(Printer& printer, const std::string& documentName,
                                      const std::vector<std::string>& lines,
                                      const ProgramOptions& options, const std::string& face,
                                      double points);

}  // namespace talvorin
