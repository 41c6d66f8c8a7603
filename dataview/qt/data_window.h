// The data window: shows the current report in a fixed-pitch text area, saves the whole buffer as
// a data file, writes the current report or the buffer for printing, changes the text's font and
// clears the buffer. Its position, size and font live in the settings file; the window reads and
// updates them through DataWindowSettings. The main window owns a DataWindowHost, which creates
// the window for the first report and again after the user has closed it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/tables.h"
#include "dataview/data_buffer.h"
#include "dataview/data_font.h"
#include "platform/services.h"

class QAction;
class QPlainTextEdit;

namespace talvorin {

// The window's fields of the settings file (position and outer size in twips, the font).
struct DataWindowSettings {
    double& FontSize;
    double& FontBold;    // non-zero: on (stored as -1)
    double& FontItalic;  // non-zero: on (stored as -1)
    int16_t& DataTop;
    int16_t& DataLeft;
    int16_t& DataHeight;
    int16_t& DataWidth;
};

// What the window reads and writes besides its own controls. The references outlive the window.
struct DataWindowContext {
    DataBuffers& buffers;
    DataWindowSettings settings;
    const ProgramOptions& options;     // the page length of a saved file
    const std::string& programFolder;  // the save dialog starts here; PRNTFILE.XXX goes here
    const std::string& chartCaption;   // gives the name the save dialog offers
    const std::string& titlePrefix;    // the caption is the prefix and "Data"
    const std::string& fontName;       // "COURIER NEW"
    const double& displayScale;        // the font step is half of it
    const double& twipsPerPixelX;
    const double& twipsPerPixelY;
    Messages& messages;
    FileDialogs& fileDialogs;
    std::function<void()> escapeAction;  // what Esc and the right button do (the main window's)
    std::function<void()> showHelp;      // the window's help text; none: "&Help" is disabled
    // Opens the print window on the PRNTFILE.XXX just written; none: the message says where the
    // file is.
    std::function<void()> openPrintWindow = {};
};

class DataWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit DataWindow(const DataWindowContext& context, QWidget* parent = nullptr);

    // The end of a report: unless the window is minimised or the buffer is empty, the closing
    // empty line, the current report as the window's text, the advice when the buffer is nearly
    // full, and the window shown with its caption.
    void ShowReport();

    QAction* action(std::string_view name) const;
    QPlainTextEdit* reportText() const { return reportText_; }
    // The file that "&Save" writes; empty until "Save &As" has saved one.
    const std::string& dataFileName() const { return dataFileName_; }

    // The menu commands.
    void SaveData();
    void SaveDataAs();
    void IncreaseFont();
    void DecreaseFont();
    void StepFont(DataFontChange (*step)(double fontSize, double step));
    void ToggleBold();
    void ToggleItalic();
    void ClearAllData();
    void PrintPage();
    void PrintData();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void ApplyStoredGeometry();
    void ApplyStoredFont();
    void RecordGeometry();
    void RefreshDataWindow();
    void EnableFontSteps();
    void WriteDataFileTo(const std::string& path);
    void HandOverPrintFile(const Message& written);
    ReportWriter Writer();

    DataWindowContext context_;
    QPlainTextEdit* reportText_ = nullptr;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::string dataFileName_;
    bool placing_ = false;  // set while the stored geometry is applied
};

class DataWindowHost {
  public:
    explicit DataWindowHost(DataWindowContext context) : context_(std::move(context)) {}

    // Creates the window when there is none (closing it destroys it).
    DataWindow& Touch(QWidget* parent);
    // One report command: the window is touched, `write` runs the report's steps through a
    // writer on the buffers, and the window shows the report.
    void RunReport(QWidget* parent, const std::function<void(ReportWriter&)>& write);
    DataWindow* Window() const { return window_.data(); }

  private:
    DataWindowContext context_;
    QPointer<DataWindow> window_;
};

}  // namespace talvorin
