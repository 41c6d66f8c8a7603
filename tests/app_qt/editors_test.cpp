// The Options and orb editors, the file chooser behind "&Select new orb file", the help window
// and About, driven from the main window's menus on a program folder of their own.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/qt/main_window.h"
#include "common/text_file.h"
#include "dataview/qt/data_window.h"
#include "platform/recording_services.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;

// The fixture gives each test recording platform services, a clock fixed at 13 December 2026
// 22:30, and a fresh program folder. The folder is filled with the non-executable regular files of
// the program directory, so a test can edit or delete them freely.
struct Editors : ::testing::Test {
    RecordingMessages messages;
    RecordingFileDialogs fileDialogs;
    RecordingFonts fonts;
    FixedRegional regional;
    FixedClock clock{LocalDateTime{2026, 12, 13, 22, 30, 0}};
    RecordingSingleInstance instance;
    RecordingPrinter printer{nullptr};
    PlatformServices services{messages, fileDialogs, fonts, regional, clock, instance, printer};
    fs::path root;
    std::unique_ptr<Application> app;
    std::unique_ptr<MainWindow> window;

    Editors() {
        static int count = 0;
        // The process id and the counter keep the folder separate between processes and between
        // tests in one process; remove_all clears anything left from an earlier run.
        root = fs::temp_directory_path() /
               ("talvorin_editors_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
        fs::remove_all(root);
        fs::create_directories(root / "program");
        for (const auto& entry : fs::directory_iterator(TALVORIN_PROGRAM_DIR)) {
            // Entries with owner execute permission are skipped, so only data files are copied.
            const bool executable =
                (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (entry.is_regular_file() && !executable) {
                fs::copy_file(entry.path(), root / "program" / entry.path().filename());
            }
        }
    }
    ~Editors() override {
        // The window is exited first, then the folder is removed.
        if (window) window->ExitProgram();
        fs::remove_all(root);
    }
    std::string Folder() const { return (root / "program").string(); }
    std::string File(const std::string& name) const { return JoinPath(Folder(), name); }
    std::string Read(const std::string& name) const { return ReadWholeFile(File(name)).content; }
    // Load must run before Trigger or Options are used. Messages shown while loading are cleared
    // so a test sees only its own.
    void Load() {
        app = std::make_unique<Application>(services, Folder(), root.string());
        window = std::make_unique<MainWindow>(*app);
        ASSERT_TRUE(window->Load());
        messages.shown.clear();
    }
    void Trigger(std::string_view name) {
        QAction* a = window->action(name);
        // ASSERT in a void helper only returns from the helper; the calling test carries on.
        ASSERT_TRUE(a != nullptr && a->isEnabled()) << name;
        a->trigger();
    }
    ProgramOptions& Options() { return app->state().Options; }
};

TEST_F(Editors, OptionsSaveUnchangedRewritesTheSameBytesAndReloads) {
    const std::string before = Read("OPTIONS.OPT");
    Load();
    const float zone = Options()[OptionName::HomeZone];
    // The value 99 exists only in memory, so getting the file's value back afterwards shows that
    // Save reloads the options.
    Options()[OptionName::HomeZone] = 99;  // only a reload brings the file's value back
    Trigger("mnuOptionsOptions");
    talvorin::OptionsEditor* editor = window->optionsWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Edit: OPTIONS.OPT");
    editor->btnSave()->click();
    EXPECT_EQ(Read("OPTIONS.OPT"), before);
    EXPECT_EQ(Options()[OptionName::HomeZone], zone);
    // The editor stays open after a save.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Editors, OptionsSaveOfANewHomeZoneRecastsTheRunningClockAndRetitles) {
    Load();
    ASSERT_TRUE(app->state().Choices.ClockRunning);
    Trigger("mnuOptionsOptions");
    talvorin::OptionsEditor* editor = window->optionsWindow();
    std::string text = editor->EditorText();
    std::vector<std::string> lines = SplitLines(text);
    lines.at(17).replace(0, 7, "3      ");   // line 18: the home zone
    lines.at(122).replace(0, 7, "1      ");  // line 123: the sidereal zodiac, named in the title
    text.clear();
    for (const std::string& line : lines) text += line + "\n";
    editor->txtContent()->setPlainText(QString::fromStdString(text));
    editor->btnSave()->click();
    EXPECT_EQ(Options()[OptionName::HomeZone], 3);
    // The caption shows the new zone as "( 3)".
    EXPECT_NE(app->state().Chart.CaptionLines[3].find("( 3)"), std::string::npos)
        << app->state().Chart.CaptionLines[3];
    EXPECT_NE(window->windowTitle().toStdString(), "TALVORIN");
    // rfind(prefix, 0) returns 0 only when the title begins with the prefix.
    EXPECT_EQ(window->windowTitle().toStdString().rfind(app->state().TitlePrefix, 0), 0u);
}

TEST_F(Editors, RestoreThenQuitKeepsTheOldOptionsInMemory) {
    std::string edited = Read("OPTIONS.OPT");
    // The first seven characters hold option 1, which is set to 42 on disk before loading.
    edited.replace(0, 7, "42     ");
    ASSERT_EQ(WriteFileAtomically(File("OPTIONS.OPT"), edited), "");
    Load();
    ASSERT_EQ(Options()[1], 42);
    Trigger("mnuOptionsOptions");
    talvorin::OptionsEditor* editor = window->optionsWindow();
    editor->cmdRestoreDefault()->click();
    // Restore copies OPTIONS.MST over OPTIONS.OPT on disk and puts its text, with LF line ends,
    // into the editor.
    EXPECT_EQ(Read("OPTIONS.OPT"), Read("OPTIONS.MST"));
    EXPECT_EQ(QString::fromStdString(editor->EditorText()),
              QString::fromStdString(Read("OPTIONS.MST")).replace("\r\n", "\n"));
    // Quitting without a save leaves the in-memory options at 42. processEvents runs the pending
    // events before the editor is checked for being gone.
    editor->btnQuit()->click();
    QApplication::processEvents();
    EXPECT_EQ(window->optionsWindow(), nullptr);
    EXPECT_EQ(Options()[1], 42);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Editors, FailuresAreShownAndChangeNothing) {
    Load();
    Trigger("mnuOptionsOptions");
    talvorin::OptionsEditor* editor = window->optionsWindow();
    editor->txtContent()->setPlainText("typed but not saved\n");
    // Without OPTIONS.MST, Restore fails: one Information message appears, and both the typed text
    // and OPTIONS.OPT stay as they were.
    fs::remove(File("OPTIONS.MST"));
    const std::string file = Read("OPTIONS.OPT");
    editor->cmdRestoreDefault()->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], (Message{"Error in operation. Cannot do what is requested.",
                                          "Warning!", MessageIcon::Information}));
    EXPECT_EQ(editor->EditorText(), "typed but not saved\n");
    EXPECT_EQ(Read("OPTIONS.OPT"), file);
    editor->close();
    QApplication::processEvents();

    // With OPTIONS.OPT missing, the editor does not open, and an Exclamation message names the
    // file.
    fs::remove(File("OPTIONS.OPT"));
    Trigger("mnuOptionsOptions");
    EXPECT_EQ(window->optionsWindow(), nullptr);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1],
              (Message{"OPTIONS.OPT File Not Found", "Warning!", MessageIcon::Exclamation}));
}

TEST_F(Editors, OrbEditorSavesTheCurrentOrbFile) {
    // A note in another encoding than UTF-8 (a Latin-1 degree sign) comes back byte for byte.
    std::ofstream(File("NATAL.ORB"), std::ios::binary) << "8      conjunction, 8\xb0\r\n6\r\n";
    Load();
    Trigger("mnuOrbsEdit");
    OrbFileEditor* editor = window->orbsWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle().toStdString(), "Edit: " + File("NATAL.ORB"));
    const std::string before = Read("NATAL.ORB");
    editor->btnSave()->click();
    EXPECT_EQ(Read("NATAL.ORB"), before);
    // Typed text without a final line end is saved with CRLF appended.
    editor->txtContent()->setPlainText("9.5");  // no line end after what was typed
    editor->btnSave()->click();
    EXPECT_EQ(Read("NATAL.ORB"), "9.5\r\n");
}

// The chooser run by "&Select new orb file": `user` acts on it as a person would.
struct Chooser : Editors {
    // SetModalRunner lets `user` act on the dialog in place of a person. An ASSERT inside this
    // lambda only returns from the lambda.
    void Choose(std::function<void(SelectFileDialog&)> user) {
        window->SetModalRunner([&](QDialog& dialog) {
            auto* chooser = dynamic_cast<SelectFileDialog*>(&dialog);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->windowTitle(), "Select a File");
            user(*chooser);
        });
        Trigger("mnuOrbsChange");
    }
    // Collects the list's entries in the order they are displayed.
    static QStringList Entries(const SelectFileDialog& chooser) {
        QStringList names;
        for (int i = 0; i < chooser.filList()->count(); ++i)
            names << chooser.filList()->item(i)->text();
        return names;
    }
};

TEST_F(Chooser, CancelChangesNothing) {
    std::ofstream(File("my.orb"), std::ios::binary) << "3\r\n";
    Load();
    const std::string current = app->state().CurrentOrbFile;
    // Cancelling, even with a row selected, leaves the current orb file as it was and does not
    // open the aspect window.
    Choose([](SelectFileDialog& chooser) {
        chooser.filList()->setCurrentRow(0);
        chooser.cmdCancel()->click();
    });
    EXPECT_EQ(app->state().CurrentOrbFile, current);
    EXPECT_FALSE(window->aspectWindow().IsOpen());
}

TEST_F(Chooser, ChosenFileBecomesCurrentAndRebuildsTheAspectWindow) {
    std::ofstream(File("my.orb"), std::ios::binary) << "3\r\n";
    Load();
    app->state().CurrentOrbFile = File("MY.ORB");  // spelled otherwise than the file
    Choose([&](SelectFileDialog& chooser) {
        EXPECT_EQ(Entries(chooser), (QStringList{"my.orb", "NATAL.ORB"}));
        EXPECT_EQ(chooser.filList()->currentItem()->text(), "my.orb");
        EXPECT_EQ(chooser.Folder(), Folder());
        chooser.cmdSelect()->click();
    });
    EXPECT_EQ(app->state().CurrentOrbFile, File("my.orb"));
    // Choosing a file opens the aspect window and loads its orbs: my.orb's single value 3 becomes
    // Orbs[1].
    EXPECT_TRUE(window->aspectWindow().IsOpen());
    EXPECT_EQ(app->state().Orbs[1], 3);

    // Select with nothing chosen keeps the caller's file; the next cast brings NATAL.ORB back.
    Choose([](SelectFileDialog& chooser) {
        chooser.filList()->clearSelection();
        chooser.cmdSelect()->click();
    });
    EXPECT_EQ(app->state().CurrentOrbFile, File("my.orb"));
    // Adding an hour recasts the chart, which brings NATAL.ORB back as the current file.
    Trigger("mnuUpdateAddHour");
    EXPECT_EQ(app->state().CurrentOrbFile, File("NATAL.ORB"));
}

TEST_F(Editors, HelpItemsShowTheirTextInOneWindow) {
    Load();
    Trigger("mnuHelpHints");
    HelpWindow* hints = window->helpWindow().Window();
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->windowTitle(), "HINTS.HLP");
    // The expected text is the file's lines joined with "\n", so CRLF line ends in the file do not
    // matter.
    EXPECT_EQ(hints->helpText()->toPlainText().toStdString(), [&] {
        std::string text;
        for (const std::string& line : SplitLines(Read("HINTS.HLP"))) text += line + "\n";
        return text;
    }());
    Trigger("mnuShortcutKeys");
    QApplication::processEvents();
    HelpWindow* keys = window->helpWindow().Window();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->windowTitle(), "SHORTCUT.HLP");
    // The second help item reuses the one help window instead of opening another.
    EXPECT_EQ(window->findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Editors, DataWindowHelpShowsTheDataWindowText) {
    Load();
    // The data window has its own help action, which shows OUTPUTD1.HLP in the main window's help
    // window.
    Trigger("mnuDazedoBasics");
    ASSERT_NE(window->dataWindow(), nullptr);
    QAction* help = window->dataWindow()->action("mnuHelp");
    ASSERT_TRUE(help->isEnabled());
    help->trigger();
    ASSERT_NE(window->helpWindow().Window(), nullptr);
    EXPECT_EQ(window->helpWindow().Window()->windowTitle(), "OUTPUTD1.HLP");
}

TEST_F(Editors, MissingRevisionHistoryIsNamedInAWarning) {
    fs::remove(File("REVISION.HLP"));
    Load();
    Trigger("mnuHelpRevisions");
    // With the file missing, no window opens and one Exclamation warning names it.
    EXPECT_EQ(window->helpWindow().Window(), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              (Message{"REVISION.HLP Help File Not Found", "Warning!", MessageIcon::Exclamation}));
}

TEST_F(Editors, AboutShowsTheShadowedTitleAndClosesOnAClick) {
    Load();
    Trigger("mnuHelpAbout");
    AboutWindow* about = window->aboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->findChildren<QLabel*>().isEmpty());
    bool version = false;
    for (QLabel* label : about->findChildren<QLabel*>())
        version |= label->text() == "Version  2.30";
    EXPECT_TRUE(version);
    // The top 90 rows of the rendered window are scanned for pure yellow and pure black pixels;
    // having more black than yellow shows the shadow beside the title.
    const QImage picture = about->grab().toImage();
    int yellow = 0, black = 0;
    for (int y = 0; y < 90 && y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c == QColor(255, 255, 0)) ++yellow;
            if (c == QColor(0, 0, 0)) ++black;
        }
    }
    EXPECT_GT(yellow, 20);
    EXPECT_GT(black, yellow);  // the shadow shows beside the title
    // A click anywhere on the About window closes it.
    QTest::mouseClick(about, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window->aboutWindow(), nullptr);
}

// The windows that only show something are left with Esc, like the dialogs.
TEST_F(Editors, EscLeavesTheHelpAboutAndAspectWindows) {
    Load();
    // The window must be active before it can receive the key; the key goes to the focused child,
    // or to the window itself when nothing has focus.
    const auto pressEscape = [](QWidget* shown) {
        shown->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_Escape);
        QApplication::processEvents();
    };
    Trigger("mnuHelpHints");
    ASSERT_NE(window->helpWindow().Window(), nullptr);
    pressEscape(window->helpWindow().Window());
    EXPECT_EQ(window->helpWindow().Window(), nullptr);

    Trigger("mnuHelpAbout");
    ASSERT_NE(window->aboutWindow(), nullptr);
    pressEscape(window->aboutWindow());
    EXPECT_EQ(window->aboutWindow(), nullptr);

    Trigger("mnuAspects");
    ASSERT_TRUE(window->aspectWindow().IsOpen());
    pressEscape(window->aspectWindow().Window());
    EXPECT_FALSE(window->aspectWindow().IsOpen());
}

}  // namespace
}  // namespace talvorin
