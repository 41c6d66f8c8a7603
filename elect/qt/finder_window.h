// The election finder's window: span, step, place, conditions and weights; a search on a worker
// thread with its progress bar and Cancel; the windows found in a sortable table. Modeless. The
// main window supplies what casting and reporting a moment means.
#pragma once

#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "elect/election_search.h"
#include "elect/search_settings.h"

class QCheckBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace talvorin {

class FileDialogs;

struct ElectionFinderContext {
    const ProgramOptions& options;
    const DataTables& tables;
    std::string programFolder;
    std::function<EnteredMoment()> enteredPlace;  // the election data's place now
    std::function<char()> houseSystem;            // the chosen house system now
    std::function<void(LocalSeconds, const EnteredMoment&)> castMoment;
    std::function<void(LocalSeconds, const EnteredMoment&)> basicsReport;
    FileDialogs& fileDialogs;
};

class ElectionFinderWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ElectionFinderWindow(ElectionFinderContext context, QWidget* parent = nullptr);
    ~ElectionFinderWindow() override;

    // The form as settings, and the form from settings.
    SearchSettings Settings() const;
    void ShowSettings(const SearchSettings& settings);

    void StartSearch();
    void CancelSearch();
    bool Searching() const { return worker_.joinable(); }

    QTableWidget* resultsTable() const { return results_; }
    QScrollArea* contentArea() const { return scroll_; }
    const std::vector<ElectionWindow>& windows() const { return windows_; }
    // The window of a table row (the table may be sorted), or nullptr.
    const ElectionWindow* WindowOfRow(int row) const;

    void CastRow(int row);
    void BasicsOfRow(int row);
    void ExportTable();

  private:
    void BuildForm();
    void PollSearch();
    void ShowResults();
    EnteredMoment SearchPlace() const;

    ElectionFinderContext context_;
    QDateTimeEdit *from_ = nullptr, *to_ = nullptr;
    QSpinBox *step_ = nullptr, *top_ = nullptr;
    QRadioButton *homePlace_ = nullptr, *enteredPlace_ = nullptr;
    std::vector<QCheckBox*> conditionBoxes_;
    std::vector<QDoubleSpinBox*> strengthWeights_, harmonyWeights_;
    QPushButton *search_ = nullptr, *cancel_ = nullptr, *cast_ = nullptr, *basics_ = nullptr,
                *export_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* results_ = nullptr;
    QTimer* poll_ = nullptr;
    QScrollArea* scroll_ = nullptr;

    ElectionQuery query_;
    // The search's own copies: the options can change in their editor while it runs.
    ProgramOptions searchOptions_;
    DataTables searchTables_;
    SearchControl control_;
    SearchResult result_;
    std::atomic<bool> finished_{false};
    std::thread worker_;
    std::vector<ElectionWindow> windows_;
};

}  // namespace talvorin
