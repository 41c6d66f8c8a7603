// talvorin-cli from the outside against hostile input and failing output: special files in the
// program folder, a full disk under the pictures, standard output that cannot be written, and
// command lines that are malformed, out of range or built to confuse.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "files/temp_folder.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using talvorin::testing::SmallDisk;
using talvorin::testing::TempFolder;

// TALVORIN_PROGRAM_DIR is set at build time; every test reads the program and its data files from
// there, and SetUp skips the test when one of them is absent.
const std::string ProgramDir = TALVORIN_PROGRAM_DIR;
const std::string Cli = ProgramDir + "/talvorin-cli";
// Ten words that give a full moment and place; BaseWith puts any extra words after them, so an
// override such as --zone -14 comes after the base zone 5 and replaces it.
const std::vector<std::string> Base = {"--date", "2026-12-05", "--time", "22:30", "--zone",
                                       "5",      "--lon",      "74w00",  "--lat", "40n43"};

// Captured sends standard output to a scratch file that is read back; DevFull points it at
// /dev/full, where every write fails with no space left; Closed leaves descriptor 1 closed, so
// writes fail outright.
enum class Output { Captured, DevFull, Closed };

struct CliRun {
    // Otherwise the exit code, or -2 when the child ended by a signal; out is filled only for
    // Output::Captured.
    int status = -1;  // -1: still running after the time limit (then killed)
    std::string out, err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs talvorin-cli with `words`, standard output as asked, for at most 30 seconds. `disk`, when
// given, limits the child as the small disk needs.
CliRun RunCli(const std::vector<std::string>& words, Output output = Output::Captured,
              const SmallDisk* disk = nullptr) {
    // One scratch folder for the whole process: the out and err files are truncated by each run,
    // so runs must not overlap.
    static TempFolder scratch;
    const std::string outPath = scratch.File("out"), errPath = scratch.File("err");
    const pid_t child = ::fork();
    if (child == 0) {
        // Standard input is /dev/null, so a program that reads input meets end of file at once
        // instead of waiting for the test.
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        // Standard error is redirected before standard output is touched, so the error text is
        // still captured when descriptor 1 is closed.
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(err, 2);
        if (output == Output::Closed) {
            ::close(1);
        } else {
            const int out = output == Output::DevFull
                                ? ::open("/dev/full", O_WRONLY)
                                : ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
        }
        // Called in the child after fork and just before exec, so the limit binds the program and
        // not the test process.
        if (disk) disk->Limit();
        // argv[0] is the program path; execv takes non-const pointers but does not change the
        // strings, and the list must end with a null pointer.
        std::vector<char*> argv{const_cast<char*>(Cli.c_str())};
        for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        ::execv(Cli.c_str(), argv.data());
        ::_exit(127);
    }
    CliRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    // WNOHANG returns 0 while the child still runs; polling every 10 ms lets a hung program be
    // killed at the deadline instead of blocking the test.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        // On timeout the child is killed and reaped, its standard error is kept, status stays -1
        // and standard output is not read.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            run.err = ReadFile(errPath);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // WEXITSTATUS means something only for a normal exit; a death by signal maps to -2, which
    // keeps it apart from -1 (timed out) and from every exit code.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    // With /dev/full or a closed descriptor there is no file to read, so out stays empty.
    if (output == Output::Captured) run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

// With("cast", Base) gives {"cast", "--date", "2026-12-05", ...}: the command word comes first.
std::vector<std::string> With(const std::string& command, std::vector<std::string> words) {
    words.insert(words.begin(), command);
    return words;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The command with the base moment, then `more` (a later value of an option replaces it).
std::vector<std::string> BaseWith(const std::string& command,
                                  const std::vector<std::string>& more) {
    // BaseWith("cast", {"--zone", "-14"}) yields cast, the ten base words, then --zone -14.
    return Joined(With(command, Base), more);
}

class CliRobustness : public ::testing::Test {
  protected:
    void SetUp() override {
        // Any of the six names missing skips the test rather than failing it.
        for (const char* name : {"talvorin-cli", "OPTIONS.OPT", "NATAL.ORB", "CHIRON.DAT",
                                 "HCDATA.DAT", "dazedo.ttf"}) {
            if (!fs::exists(fs::path(ProgramDir) / name)) {
                GTEST_SKIP() << name << " is not in the program folder yet";
            }
        }
    }

    // A copy of the program folder (its data files) to damage.
    static void CopyProgramFiles(const std::string& to) {
        for (const auto& entry : fs::directory_iterator(ProgramDir)) {
            const std::string name = entry.path().filename().string();
            // Names containing "talvorin" are left out, so talvorin-cli itself is not copied;
            // tests point the program at the copy with --folder.
            if (entry.is_regular_file() && name.find("talvorin") == std::string::npos) {
                fs::copy_file(entry.path(), fs::path(to) / name);
            }
        }
    }
};

// A build without Qt has a command line that cannot draw: its wheel cases are left out.
bool WheelIsDrawn() {
    TempFolder folder;
    const CliRun run = RunCli(BaseWith("wheel", {"--out", folder.File("probe.png")}));
    // Only the "built without Qt" message counts as no drawing; a probe failing for any other
    // reason still counts as drawn.
    return run.err.find("built without Qt") == std::string::npos;
}

// Each program file is replaced by a link to a FIFO that has no writer, so opening it to read
// would block; the program must name the file and exit 1, and status -1 means it hung until
// killed.
TEST_F(CliRobustness, APipeOrFolderInPlaceOfAProgramFileIsNamedNotWaitedOn) {
    const bool wheelIsDrawn = WheelIsDrawn();
    TempFolder folder;
    CopyProgramFiles(folder.Path());
    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
    const struct {
        const char* file;
        std::vector<std::string> words;
        const char* kind;
    } cases[] = {
        {"OPTIONS.OPT", With("options", {}), "is a pipe, not a file"},
        {"OPTIONS.OPT", With("cast", Base), "is a pipe, not a file"},
        {"HCDATA.DAT", With("cast", Base), "is a pipe, not a file"},
        {"NATAL.ORB", With("aspects", Base), "is a pipe, not a file"},
        {"NATAL.ORB", With("orbs", {}), "is a pipe, not a file"},
        {"dazedo.ttf", With("wheel", Joined({"--out", folder.File("w.png")}, Base)),
         "is a pipe, not a file"},
    };
    for (const auto& c : cases) {
        if (c.words[0] == "wheel" && !wheelIsDrawn) continue;
        const std::string path = folder.File(c.file);
        // The real file is moved aside and put back after the case, so each case starts from an
        // intact folder.
        fs::rename(path, path + ".real");
        fs::create_symlink(folder.File("fifo"), path);
        // --folder comes after the case's words so the damaged copy is the one read.
        const CliRun run = RunCli(Joined(c.words, {"--folder", folder.Path()}));
        EXPECT_EQ(run.status, 1) << c.file << " " << c.words[0] << " (-1: still waiting)";
        EXPECT_NE(run.err.find(std::string(c.file) + " " + c.kind), std::string::npos) << run.err;
        fs::remove(path);
        fs::rename(path + ".real", path);
    }
    // A folder in the file's place must get its own wording.
    fs::rename(folder.File("OPTIONS.OPT"), folder.File("OPTIONS.OPT.real"));
    fs::create_directory(folder.File("OPTIONS.OPT"));
    const CliRun run = RunCli({"options", "--folder", folder.Path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("OPTIONS.OPT is a folder, not a file"), std::string::npos) << run.err;
}

TEST_F(CliRobustness, AWheelThatCannotBeWrittenFailsAndKeepsTheEarlierPicture) {
    if (!WheelIsDrawn()) GTEST_SKIP() << "talvorin-cli was built without Qt: no wheel to draw";
    for (const char* name : {"w.png", "w.pdf"}) {
        // An 8 KiB disk already holds an earlier picture; the drawn wheel does not fit, so the
        // write must fail.
        SmallDisk disk(8 * 1024);
        const std::string out = disk.File(name);
        { std::ofstream(out, std::ios::binary) << "earlier picture"; }
        const CliRun run = RunCli(BaseWith("wheel", {"--out", out}), Output::Captured, &disk);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_NE(run.err.find(out + " cannot be written ("), std::string::npos) << run.err;
        // A mounted small disk fails with no space left; otherwise the file-size limit set by
        // Limit makes the write fail with File too large.
        EXPECT_NE(run.err.find(disk.Mounted() ? "No space left on device" : "File too large"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(ReadFile(out), "earlier picture") << name;
        // Exactly one entry, the earlier picture, shows that no temporary file remains beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(disk.Path()), fs::directory_iterator()), 1)
            << name << ": a temporary file was left";
    }
    // With room, the picture is whole: a PNG ends with its IEND chunk, a PDF with %%EOF.
    TempFolder folder;
    // With room in an ordinary folder, each format must end with its closing bytes, which a
    // truncated write would lack.
    for (const auto& [name, tail] : {std::pair{"w.png", std::string("IEND\xae\x42\x60\x82")},
                                     std::pair{"w.pdf", std::string("%%EOF\n")}}) {
        const CliRun run = RunCli(BaseWith("wheel", {"--out", folder.File(name)}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string picture = folder.Read(name);
        EXPECT_EQ(picture.substr(picture.size() - tail.size()), tail) << name;
    }
}

// Even commands that only print, such as version and --help, must notice a failed write and exit 1
// with a message.
TEST_F(CliRobustness, OutputThatCannotBeWrittenIsAFailure) {
    const std::vector<std::string> commands[] = {
        With("cast", Base),
        With("aspects", Base),
        With("report", Joined({"basics"}, Base)),
        {"options"},
        {"orbs"},
        {"version"},
        {"--help"},
    };
    for (const auto& words : commands) {
        for (Output output : {Output::DevFull, Output::Closed}) {
            const CliRun run = RunCli(words, output);
            EXPECT_EQ(run.status, 1)
                << words[0] << (output == Output::Closed ? " closed" : " full");
            EXPECT_NE(run.err.find("talvorin-cli: cannot write the output ("), std::string::npos)
                << run.err;
        }
    }
}

// Exit 2 marks a refused command line, set apart from 1, which the other tests expect when files
// or output fail.
TEST_F(CliRobustness, MalformedLinesAreRefusedAndSayWhy) {
    const struct {
        std::vector<std::string> words;
        const char* message;
    } cases[] = {
        {{"options", "--fodler", "/x"}, "options: unknown option --fodler"},
        {{"orbs", "--fodler", "/x"}, "orbs: unknown option --fodler"},
        {{"version", "--verbose"}, "version: unknown option --verbose"},
        {{"version", "extra"}, "version: unexpected word 'extra'"},
        {{"orbs", "--file", ""}, "orbs: --file needs a name, not an empty word"},
        {BaseWith("cast", {"--helio=0"}), "cast: option --helio takes no value"},
        {BaseWith("cast", {"--helio=no"}), "cast: option --helio takes no value"},
        {BaseWith("wheel", {"--out", "w.png", "--european=0"}),
         "wheel: option --european takes no value"},
        {BaseWith("wheel", {"--out", "w.png", "--size", "4294968320x768"}),
         "wheel: --size '4294968320x768' must be WxH, 100 to 10000 each"},
        {BaseWith("wheel", {"--out", "w.png", "--size", "-1024x768"}), "must be WxH"},
        {BaseWith("wheel", {"--out", "w.png", "--size", "1024x768x"}), "must be WxH"},
        {{"cast", "--now", "--option", "19=-1e39"},
         "cast: --option '19=-1e39': the value is beyond single precision"},
        {BaseWith("cast", {"--zone", "-14"}),
         "cast: Warning! Error in election data. Please correct. (--zone '-14')"},
        {BaseWith("cast", {"--date", "2026-02-30"}),
         "cast: Warning! Error in election data. Please correct. (--date '2026-02-30')"},
        {BaseWith("cast", {"--lon", "181w00"}),
         "cast: Warning! Error in election data. Please correct. (--lon '181w00')"},
        {BaseWith("cast", {"--lat", "90n01", "--house", "M"}),
         "cast: Warning! Error in election data. Please correct. (--lat '90n01')"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.words);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// A home longitude of -9E99 in OPTIONS.OPT, or options 22 and 23 set on the command line, must be
// refused with exit 2 and nothing on standard output.
TEST_F(CliRobustness, HomePlaceThatIsNoPlaceIsRefused) {
    TempFolder folder;
    CopyProgramFiles(folder.Path());
    std::string options = folder.Read("OPTIONS.OPT");
    const std::size_t line19 = options.find("74     home place: longitude, degrees");
    ASSERT_NE(line19, std::string::npos);
    options.replace(line19, 6, "-9E99 ");
    folder.Write("OPTIONS.OPT", options);
    const std::vector<std::string> lines[] = {
        {"cast", "--now", "--folder", folder.Path()},
        {"cast", "--now", "--house", "M", "--option", "22=-500"},
        {"cast", "--now", "--house", "I", "--option", "22=90", "--option", "23=30"},
    };
    for (const auto& words : lines) {
        const CliRun run = RunCli(words);
        EXPECT_EQ(run.status, 2) << words.back();
        EXPECT_NE(run.err.find("Error in natal input data section. Please correct."),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CliRobustness, EchoedWordsAreShortAndCannotDriveTheTerminal) {
    // A 5000-character date is echoed as its first 200 characters plus "...", keeping the whole
    // message under 400 bytes.
    const CliRun longWord = RunCli(BaseWith("cast", {"--date", std::string(5000, '7')}));
    EXPECT_EQ(longWord.status, 2);
    EXPECT_NE(longWord.err.find("--date '" + std::string(200, '7') + "...'"), std::string::npos);
    EXPECT_LT(longWord.err.size(), 400u);

    // The escape and newline are echoed as the text \x1b and \n, so no raw escape byte reaches the
    // terminal.
    const CliRun control = RunCli(BaseWith("cast", {"--time", "\x1b[2J\n12:00"}));
    EXPECT_EQ(control.status, 2);
    EXPECT_NE(control.err.find("--time '\\x1b[2J\\n12:00' is not HH:MM"), std::string::npos)
        << control.err;
    EXPECT_EQ(control.err.find('\x1b'), std::string::npos);

    // The same escaping holds for a folder name inside a missing-file message, which exits 1.
    const CliRun folder = RunCli({"options", "--folder", "/no\nsuch"});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("/no\\nsuch/OPTIONS.OPT is missing"), std::string::npos)
        << folder.err;
}

TEST_F(CliRobustness, HelpIsAnOptionOnlyWhereAnOptionStands) {
    // After --event, "--help" is the event text and shows up in the chart caption, not as a
    // request for help.
    const CliRun eventText = RunCli(BaseWith("cast", {"--event", "--help"}));
    EXPECT_EQ(eventText.status, 0) << eventText.err;
    EXPECT_NE(eventText.out.find("\"ChartCaption\": \"--help - election chart\""),
              std::string::npos)
        << eventText.out.substr(0, 300);
    for (const char* command : {"cast", "wheel", "report", "options", "version"}) {
        const CliRun help = RunCli({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        // rfind with position 0 checks that the help text starts with "talvorin-cli <command> - ".
        EXPECT_EQ(help.out.rfind(std::string("talvorin-cli ") + command + " - ", 0), 0) << help.out;
    }
}

}  // namespace
