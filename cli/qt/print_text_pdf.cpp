/*
 * Prints text lines into a PDF without a display: it starts a Qt application, points a printer at
 * the output file and runs the shared text printing, turning a failure message into an error line
 * and an exit status.
 */
#include <QApplication>
#include <cstdio>

#include "cli/commands.h"
#include "cli/qt_door.h"
#include "dialogs/qt/print_file_window.h"
#include "dialogs/text_printing.h"
#include "platform/qt/qt_printer.h"

namespace talvorin::cli {

int PrintTextToPdf(const std::vector<std::string>& lines, const ProgramOptions& options,
                   const std::string& out, char* program) {
    // A platform already set in the environment is kept; only an empty one becomes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    QApplication app(qtArgc, qtArgv);
    QtPrinter printer(PrintablePageSurface);
    printer.SetPdfFile(out);
    if (auto failure =
            PrintTextLines(printer, PrintWindowCaption, lines, options, InstalledPrintTextFace(),
                           PrintTextPoints(HasLongLines(lines, options)))) {
        std::fprintf(stderr, "talvorin-cli print-text: %s\n", failure->text.c_str());
        return ExitFileProblem;
    }
    return ExitDone;
}

}  // namespace talvorin::cli
