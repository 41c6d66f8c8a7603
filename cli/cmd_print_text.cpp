// talvorin-cli print-text: prints a text file as the print window does (option 49 lines a page,
// 10 or 12 points by option 51, a fixed-pitch face) into a PDF file.
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli/cast_options.h"
#include "cli/commands.h"
#include "cli/qt_door.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"
#include "platform/program_folder.h"

namespace talvorin::cli {

// Checks the arguments, loads the program options, reads the text file and hands its lines to
// PrintTextToPdf, whose status becomes the exit status. Each failure stops the run before the PDF
// is attempted.
int RunPrintText(int argc, char** argv) {
    Args args;
    if (auto error = Args::Parse(argc, argv, 1, {{}, {"out", "folder"}}, args)) {
        std::fprintf(stderr, "talvorin-cli print-text: %s\n", error->c_str());
        return ExitRefused;
    }
    if (args.HelpAsked()) return PrintCommandHelp(argv[0]);
    const std::string out = args.Get("out");
    // The length test of at least 5 requires a name before the extension, so ".pdf" alone is
    // refused. Only the all-lower and all-upper spellings are accepted, so ".Pdf" is refused.
    if (args.Positional().size() != 1 || out.size() < 5 ||
        (out.substr(out.size() - 4) != ".pdf" && out.substr(out.size() - 4) != ".PDF")) {
        std::fprintf(stderr, "talvorin-cli print-text: FILE.txt --out FILE.pdf is needed\n");
        return ExitRefused;
    }
    ProgramOptions options;
    // Without --folder, the options are read from ProgramFolder().
    if (std::string error = LoadProgramOptions(args.Get("folder", ProgramFolder()), options);
        !error.empty()) {
        std::fprintf(stderr, "talvorin-cli print-text: %s\n", error.c_str());
        // A failure to load the options counts as a file problem, not as refused input.
        return ExitFileProblem;
    }
    const FileText text = ReadWholeFile(args.Positional().front());
    if (!text.ok()) {
        std::fprintf(stderr, "talvorin-cli print-text: the file %s %s\n",
                     args.Positional().front().c_str(), text.error.c_str());
        return ExitFileProblem;
    }
    // The content is split into lines here, and the page layout is left to PrintTextToPdf.
    const std::vector<std::string> lines = SplitLines(text.content);
    return PrintTextToPdf(lines, options, out, argv[0]);
}

}  // namespace talvorin::cli
