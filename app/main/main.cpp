// TALVORIN: the desktop program.
#include <QApplication>
#include <QDir>
#include <QSettings>

#include "app/application.h"
#include "app/qt/main_window.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_zone_rules.h"
#include "platform/qt/termination_signals.h"

using namespace talvorin;

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QtMessages messages;
    QtFileDialogs fileDialogs;
    QtFonts fonts;
    QtRegional regional;
    QtClock clock;
    QtSingleInstance instance;
    QtZoneRules zones;
    GeonamesAtlas atlas;
    QtPrinter printer(PrintablePageSurface);
    const PlatformServices services{messages, fileDialogs, fonts,  regional, clock,
                                    instance, printer,     &zones, &atlas};
    // An installed copy works in the user's own folder; run from a build folder, in that folder.
    const ProgramFolderChoice folder =
        ChooseProgramFolder(ProgramFolder(argc > 0 ? argv[0] : ""), CurrentUserEnvironment());
    // What Qt itself keeps for the user (the file dialog's last folder) stays in that folder too.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QString::fromStdString(folder.folder));
    }
    Application app(services, folder.folder, QDir::currentPath().toStdString());
    MainWindow window(app);
    messages.SetParent(&window);
    fileDialogs.SetParent(&window);
    if (!folder.problem.empty()) {
        messages.Show({folder.problem, "Warning!", MessageIcon::Exclamation});
    }
    // A shutdown or logout closes the window like its close box: the settings are written. It
    // ends the program in every state: an open message box or dialog (the second copy's warning,
    // a damaged file's message) is dismissed first, and no further box is shown.
    bool ending = false;
    WhenTerminationRequested(&window, [&] {
        ending = true;
        messages.StopShowing();
        DismissModalWindows();
        window.EndOnRequest();
    });
    const bool loaded = window.Load();
    if (ending) return 0;
    if (!loaded) return 1;
    return qapp.exec();
}
