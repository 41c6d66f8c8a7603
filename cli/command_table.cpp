// The table of built commands, in the order --help lists them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "engine/house_systems.h"

namespace talvorin::cli {

namespace {

// "  --house P|R|...", its text beginning in the column of the other option lines.
std::string HouseOptionLine() {
    // The column where CastHelp's option texts begin.
    constexpr std::size_t TextColumn = 30;
    std::string line = "  --house " + HouseSystemLetters("|");
    // The line is padded to column 30, but always gets at least one blank, so a letter list that
    // already reaches the column still stays apart from its text. A line of 20 characters grows to
    // 30, and one of 35 grows to 36.
    line.resize(std::max(line.size() + 1, TextColumn), ' ');
    const HouseSystemRow& byDefault = RowOf(DefaultHouseSystem);
    return line + "the house system (default " + byDefault.letter + ", " +
           std::string(byDefault.name) + ")\n";
}

// CastHelp is defined before kCommands in this file, so it is constructed before kCommands stores
// CastHelp.c_str(). It must never be modified later, or that stored pointer would no longer be
// valid.
const std::string CastHelp =
    "  --date YYYY-MM-DD --time HH:MM (24-hour) --zone HOURS (west positive)\n"
    "  --tz NAME                   the zone of a time zone (America/New_York) for that moment,\n"
    "                              instead of --zone\n"
    "  --lon 74w00 --lat 40n43     the place: degrees, direction letter, minutes\n"
    "  --place QUERY               the best match of the atlas instead of --lon and --lat (and\n"
    "                              its time zone, unless --zone or --tz is given)\n"
    "  --event TEXT                the event text of the caption\n" +
    HouseOptionLine() +
    "  --helio | --declination     the heliocentric or the declination chart\n"
    "  --option N=VALUE            overrides option N of OPTIONS.OPT (repeatable)\n"
    "  --now [--clock YYYY-MM-DDTHH:MM:SS] [--tz NAME]\n"
    "                              the running clock at the home place of the options (the\n"
    "                              system's Universal Time in zone NAME, else in option 18's;\n"
    "                              --clock gives the home place's clock time instead)\n"
    "  --folder DIR                the program folder (default: see talvorin-cli --help)\n";

}  // namespace

// The entries are listed by main's help in this order, and main runs the first entry whose name
// equals the command word. Every name here is distinct.
const Command kCommands[] = {
    {"version", "print the program's version", "  (no options)\n", RunVersion},
    {"cast", "cast a chart and print it as one JSON object", CastHelp.c_str(), RunCast},
    {"options", "print the option table of OPTIONS.OPT as 'N value' lines",
     "  --folder DIR   the program folder (default: see talvorin-cli --help)\n", RunOptions},
    {"orbs", "print the orb table of NATAL.ORB as 'N value' lines",
     "  --folder DIR   the program folder (default: see talvorin-cli --help)\n"
     "  --file PATH    another orb file\n",
     RunOrbs},
    {"wheel", "cast a chart and draw its wheel into a PNG, PDF or SVG file",
     "  --out FILE.png|.pdf|.svg    the picture to write (an SVG keeps its texts as text)\n"
     "  --size WxH                  its size in pixels (default 1024x768)\n"
     "  --european                  the European wheel (default: the American one)\n"
     "  --page full|half            the printed page instead, into FILE.pdf\n"
     "  and the moment and choice options of cast\n",
     RunWheel},
    {"aspects", "cast a chart and print the aspect window's list (UTF-8 glyphs)",
     "  the moment and choice options of cast\n", RunAspects},
    {"report", "cast a chart and print a report's lines as the data window shows them",
     "  report NAME [options]       NAME: basics, almutens, other or cosmodynes\n"
     "  and the moment and choice options of cast\n",
     RunReport},
    {"elect", "search a span of time for favourable moments and print the best windows",
     "  --from YYYY-MM-DDTHH:MM --to YYYY-MM-DDTHH:MM\n"
     "                              the span, local times of --zone (the end excluded)\n"
     "  --step MINUTES              1 to 60 (default 5)\n"
     "  --reject LIST               conditions that reject a moment (default void,strictures):\n"
     "                              void void-lilly strictures asc-early asc-late saturn-1st\n"
     "                              saturn-7th saturn-rules-7th moon-late moon-via-combusta\n"
     "                              asc-via-combusta critical-moon critical-asc ruler-retrograde\n"
     "                              ruler-combust ruler-peregrine malefic-angular benefic-angular\n"
     "  --score LIST                weighted terms (default asc-ruler=1,moon=1,fortune=0.5):\n"
     "                              asc-ruler moon fortune sun ... saturn, harmony:BODY (asc, mc)\n"
     "  --top N                     the windows printed, best first (default 10)\n"
     "  --format text|json|csv      (default text)\n"
     "  --threads N                 worker threads (default 0: one per core)\n"
     "  --zone --lon --lat --event --house --option --folder as for cast\n",
     RunElect},
    {"place", "list the places of the atlas that match a name, best first",
     "  place QUERY [options]       QUERY: a city, optionally \", region\" or \", country\"\n"
     "  --json                      one JSON object instead of text lines\n"
     "  --limit N                   at most N places (default 10)\n",
     RunPlace},
    {"print-text", "print a text file as the print window does, into a PDF file",
     "  print-text FILE.txt --out FILE.pdf\n"
     "  --folder DIR                the program folder (options 49 and 51)\n",
     RunPrintText},
};
// The count is taken from the array size, so adding an entry needs no other change.
const int kCommandCount = sizeof kCommands / sizeof kCommands[0];

// Compares names with strcmp over the whole table. An unknown name prints nothing and still
// returns 0.
int PrintCommandHelp(const char* name) {
    for (int i = 0; i < kCommandCount; ++i) {
        if (std::strcmp(kCommands[i].name, name) != 0) continue;
        std::printf("talvorin-cli %s - %s\n\n%s", kCommands[i].name, kCommands[i].synopsis,
                    kCommands[i].help);
    }
    return 0;
}

// version takes no options and no positional words. A parse error or any extra word gets exit
// status 2, and --help prints this command's own help.
int RunVersion(int argc, char** argv) {
    Args args;
    if (auto error = Args::Parse(argc, argv, 1, {}, args)) {
        std::fprintf(stderr, "talvorin-cli version: %s\n", error->c_str());
        return 2;
    }
    if (args.HelpAsked()) return PrintCommandHelp("version");
    if (!args.Positional().empty()) {
        std::fprintf(stderr, "talvorin-cli version: unexpected word '%s'\n",
                     Shown(args.Positional().front()).c_str());
        return 2;
    }
    std::printf("TALVORIN Version 2.30\n");
    return 0;
}

}  // namespace talvorin::cli
