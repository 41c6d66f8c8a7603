// The printed chart: the full page drawn on the printer by the wheel's steps in the printer's
// coordinate system and options, with the captions and the aspect table; and the half page, the
// window's image.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "common/tables.h"
#include "display/wheel.h"
#include "platform/printer.h"

namespace talvorin {

inline constexpr const char* PrintQuestionText =
    "Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.";
inline constexpr const char* PrintQuestionTitle = "Full page or half page chartwheel";

// The page's user coordinates: x from 16 - S at the left edge to S - 15 at the right, y from
// S / 0.8 - 68 at the top downwards. The bottom follows from the page's shape, so that a unit is
// as long across as down (on a letter page it is near -S / 0.8 - 40).
struct PrinterCoordinates {
    int S = 265;
    double left = 0, top = 0, right = 0, bottom = 0;
};
// S = 272 for the European wheel (typeChart not 0), 265 for the American one.
int PrinterStartScale(int typeChart);
PrinterCoordinates PrinterCoordinatesFor(int typeChart, const PageSize& page);

// The options with the printer's sizes, colours and glyph corrections in the places the wheel's
// steps read (the screen's), so that the same steps draw the printed wheel.
ProgramOptions PrinterOptions(const ProgramOptions& options);

// The window's options while its image is taken for the half page: a white background, black
// spokes and black sextile and trine lines.
ProgramOptions WhiteBackgroundOptions(const ProgramOptions& options);

// The bodies of the printed aspect table, in the aspect window's order.
std::vector<int> AspectTableBodies(const WheelContext& context);

// The whole printed page on `surface`: wheel, caption lines (and "Sidereal" for a sidereal
// zodiac) and, when option 122 is not 0, the aspect table. `context.options` are the program's
// options; the printer's are taken from them here.
void PaintChartForPrinter(Surface& surface, const WheelContext& context, const PageSize& page,
                          const OrbTable& orbs);
// The top of the aspect table: below the wheel and the cusp labels under it.
double AspectTableTop();
// The aspect table below the wheel.
void PrintAspectTable(Surface& surface, const WheelContext& context,
                      const PrinterCoordinates& coordinates, const OrbTable& orbs);

// One print job of the full page. Returns the message to show (where a PDF went, or why nothing
// was printed).
std::optional<Message> PrintFullPage(Printer& printer, const std::string& documentName,
                                     const WheelContext& context, const OrbTable& orbs);
// One print job of the window's image (PNG bytes of widthPixels x heightPixels) across the top of
// the page.
std::optional<Message> PrintHalfPage(Printer& printer, const std::string& documentName,
                                     const std::string& png, int widthPixels, int heightPixels);

// The document's name for a chart: its caption, else "Chart wheel".
std::string PrintDocumentName(const ChartState& chart);

}  // namespace talvorin
