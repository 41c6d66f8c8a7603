/*
 * Builds the election finder's form, turns it into SearchSettings and back, and runs at most one
 * search at a time on a worker thread. StartSearch reads the form into query_, checks the query
 * and the place, saves the settings, copies the options and tables, then starts the thread and a
 * 100 ms timer. PollSearch reads the shared SearchControl counters into the progress bar and, once
 * finished_ is set, joins the thread and passes the windows to ShowResults. Each table row carries
 * its window's index, so CastRow, BasicsOfRow and WindowOfRow still find the right window after
 * the table is sorted.
 */
#include "elect/qt/finder_window.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/text_file.h"
#include "elect/election_output.h"
#include "engine/chart_moment.h"
#include "platform/qt/escape_key.h"
#include "platform/services.h"

namespace talvorin {

namespace {

// The text form of From and To in SearchSettings; Settings writes it and ShowSettings reads it, so
// the form and the settings file share one format.
constexpr const char* IsoFormat = "yyyy-MM-ddTHH:mm";

// The significators the form weighs, in its rows, with the measures each has.
struct WeightRow {
    Significator who;
    const char* caption;
    // A false flag disables that box: Part of Fortune has no harmony weight, and the Ascendant and
    // Midheaven have no strength weight.
    bool strength, harmony;
};
// The order here is the order of strengthWeights_ and harmonyWeights_; Settings and ShowSettings
// pair them by index, so a row added here gets its boxes and its terms without other changes.
constexpr WeightRow WeightRows[] = {
    {Significator::AscendantRuler, "Ascendant's ruler", true, true},
    {Significator::Moon, "Moon", true, true},
    {Significator::Fortune, "Part of Fortune", true, false},
    {Significator::Sun, "Sun", true, true},
    {Significator::Mercury, "Mercury", true, true},
    {Significator::Venus, "Venus", true, true},
    {Significator::Mars, "Mars", true, true},
    {Significator::Jupiter, "Jupiter", true, true},
    {Significator::Saturn, "Saturn", true, true},
    {Significator::Ascendant, "Ascendant", false, true},
    {Significator::Midheaven, "Midheaven", false, true},
};

// The values are the table's column indexes, in header order; ShowResults also uses the first
// three as indexes into its texts array, so they must stay 0, 1 and 2.
enum Column { StartColumn, EndColumn, BestColumn, ScoreColumn, WhyColumn };

// Weights run from -10 to 10 in quarter steps. A disabled box is still created and stored, so the
// box vectors stay aligned with WeightRows.
QDoubleSpinBox* WeightBox(bool enabled) {
    auto* box = new QDoubleSpinBox;
    box->setRange(-10, 10);
    box->setSingleStep(0.25);
    box->setDecimals(2);
    box->setEnabled(enabled);
    return box;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// ShowSettings must follow BuildForm, because it writes into the widgets BuildForm creates. The
// timer is created here but runs only from StartSearch until PollSearch sees the search finish.
ElectionFinderWindow::ElectionFinderWindow(ElectionFinderContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(std::move(context)) {
    setObjectName("ElectionFinder");
    setWindowTitle("Find election");
    BuildForm();
    ShowSettings(ReadSearchSettings(context_.programFolder));
    // Closing only hides the window: a search and its results outlive it.
    CloseOnEscape(this);
    poll_ = new QTimer(this);
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, &ElectionFinderWindow::PollSearch);
}

// Cancel asks SearchElections to stop early; the join is needed because the worker writes result_
// and finished_ of this object, and destroying a joinable std::thread calls std::terminate.
ElectionFinderWindow::~ElectionFinderWindow() {
    control_.Cancel = true;
    if (worker_.joinable()) worker_.join();
}

void ElectionFinderWindow::BuildForm() {
    auto* span = new QGroupBox("Span");
    auto* spanGrid = new QGridLayout(span);
    from_ = new QDateTimeEdit;
    to_ = new QDateTimeEdit;
    for (QDateTimeEdit* edit : {from_, to_}) edit->setDisplayFormat("yyyy-MM-dd HH:mm");
    from_->setObjectName("from");
    to_->setObjectName("to");
    step_ = new QSpinBox;
    step_->setObjectName("step");
    // MaxStepMinutes is also the upper bound that ParseSearchSettings accepts for Step.
    step_->setRange(1, MaxStepMinutes);
    step_->setSuffix(" min");
    top_ = new QSpinBox;
    top_->setObjectName("top");
    // The settings file may hold a larger Top (up to MaxTopWindows); ShowSettings clamps it to
    // this maximum.
    top_->setRange(1, 1000);
    spanGrid->addWidget(new QLabel("From"), 0, 0);
    spanGrid->addWidget(from_, 0, 1);
    spanGrid->addWidget(new QLabel("To"), 1, 0);
    spanGrid->addWidget(to_, 1, 1);
    spanGrid->addWidget(new QLabel("Step"), 2, 0);
    spanGrid->addWidget(step_, 2, 1);
    spanGrid->addWidget(new QLabel("Windows shown"), 3, 0);
    spanGrid->addWidget(top_, 3, 1);
    homePlace_ = new QRadioButton("Home place");
    enteredPlace_ = new QRadioButton("Entered place");
    homePlace_->setObjectName("homePlace");
    enteredPlace_->setObjectName("enteredPlace");
    spanGrid->addWidget(homePlace_, 4, 0);
    spanGrid->addWidget(enteredPlace_, 4, 1);

    auto* conditions = new QGroupBox("Reject a moment when");
    auto* conditionGrid = new QGridLayout(conditions);
    int n = 0;
    // One check box per ConditionTable row, in table order: Settings and ShowSettings rely on
    // conditionBoxes_[i] matching ConditionTable()[i].
    for (const ConditionRow& row : ConditionTable()) {
        auto* box = new QCheckBox(QString::fromUtf8(row.rejects.data(), row.rejects.size()));
        box->setObjectName(QString::fromUtf8(row.key.data(), row.key.size()));
        conditionBoxes_.push_back(box);
        // Columns of nine boxes: the twelfth box (n = 11) goes to row 11 % 9 = 2, column 11 / 9 =
        // 1.
        conditionGrid->addWidget(box, n % 9, n / 9);
        ++n;
    }

    auto* weights = new QGroupBox("Score weights");
    auto* weightGrid = new QGridLayout(weights);
    weightGrid->addWidget(new QLabel("strength"), 0, 1);
    weightGrid->addWidget(new QLabel("harmony"), 0, 2);
    int r = 1;
    for (const WeightRow& row : WeightRows) {
        weightGrid->addWidget(new QLabel(row.caption), r, 0);
        strengthWeights_.push_back(WeightBox(row.strength));
        harmonyWeights_.push_back(WeightBox(row.harmony));
        weightGrid->addWidget(strengthWeights_.back(), r, 1);
        weightGrid->addWidget(harmonyWeights_.back(), r, 2);
        ++r;
    }

    search_ = new QPushButton("&Search");
    cancel_ = new QPushButton("Cancel");
    cast_ = new QPushButton("&Cast best moment");
    basics_ = new QPushButton("&Basics report");
    export_ = new QPushButton("E&xport...");
    search_->setObjectName("search");
    cancel_->setObjectName("cancel");
    cast_->setObjectName("cast");
    basics_->setObjectName("basics");
    export_->setObjectName("export");
    cancel_->setEnabled(false);
    progress_ = new QProgressBar;
    // Per-mille steps: PollSearch scales Done out of Total to 0..1000.
    progress_->setRange(0, 1000);
    status_ = new QLabel;
    status_->setObjectName("status");

    results_ = new QTableWidget(0, 5);
    results_->setObjectName("results");
    results_->setHorizontalHeaderLabels({"Start", "End", "Best moment", "Score", "Why"});
    results_->setSortingEnabled(true);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->horizontalHeader()->setStretchLastSection(true);
    results_->verticalHeader()->setVisible(false);

    auto* form = new QHBoxLayout;
    form->addWidget(span);
    form->addWidget(conditions, 1);
    form->addWidget(weights);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(search_);
    buttons->addWidget(cancel_);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(cast_);
    buttons->addWidget(basics_);
    buttons->addWidget(export_);
    // The form is wider than a small screen: it scrolls there, and the window keeps to the screen.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addWidget(results_, 1);
    results_->setMinimumHeight(120);
    scroll_ = new QScrollArea;
    scroll_->setObjectName("content");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
    // Room is left for the frame and title bar that the window manager adds.
    QSize size(1100, 720);
    // The window's own screen is used when it has one, else the primary screen. On an available
    // area of 1280 by 720 the bound is 1264 by 672, so 1100 by 720 becomes 1100 by 672.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size);

    connect(search_, &QPushButton::clicked, this, &ElectionFinderWindow::StartSearch);
    connect(cancel_, &QPushButton::clicked, this, &ElectionFinderWindow::CancelSearch);
    connect(results_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { CastRow(row); });
    // With no row selected currentRow is -1; WindowOfRow then returns nullptr and nothing is cast.
    connect(cast_, &QPushButton::clicked, this, [this] { CastRow(results_->currentRow()); });
    connect(basics_, &QPushButton::clicked, this, [this] { BasicsOfRow(results_->currentRow()); });
    connect(export_, &QPushButton::clicked, this, &ElectionFinderWindow::ExportTable);
}

// A weight of zero adds no term, so each row gives zero, one or two ScoreTerms. Rejected
// conditions come out in ConditionTable order.
SearchSettings ElectionFinderWindow::Settings() const {
    SearchSettings s;
    s.From = from_->dateTime().toString(IsoFormat).toStdString();
    s.To = to_->dateTime().toString(IsoFormat).toStdString();
    s.StepMinutes = step_->value();
    s.Top = top_->value();
    s.HomePlace = homePlace_->isChecked();
    s.Reject.clear();
    for (std::size_t i = 0; i < conditionBoxes_.size(); ++i) {
        if (conditionBoxes_[i]->isChecked()) s.Reject.push_back(ConditionTable()[i].id);
    }
    s.Score.clear();
    for (std::size_t i = 0; i < std::size(WeightRows); ++i) {
        if (strengthWeights_[i]->value() != 0)
            s.Score.push_back({WeightRows[i].who, Measure::Strength, strengthWeights_[i]->value()});
        if (harmonyWeights_[i]->value() != 0)
            s.Score.push_back({WeightRows[i].who, Measure::Harmony, harmonyWeights_[i]->value()});
    }
    return s;
}

// Every weight box is first reset to 0, so a significator absent from the settings shows zero;
// when one significator and measure appear twice, the later term wins.
void ElectionFinderWindow::ShowSettings(const SearchSettings& s) {
    from_->setDateTime(QDateTime::fromString(Text(s.From), IsoFormat));
    to_->setDateTime(QDateTime::fromString(Text(s.To), IsoFormat));
    step_->setValue(s.StepMinutes);
    // A Top of 5000 from the file is shown as 1000.
    top_->setValue(std::min(s.Top, top_->maximum()));
    (s.HomePlace ? homePlace_ : enteredPlace_)->setChecked(true);
    for (std::size_t i = 0; i < conditionBoxes_.size(); ++i) {
        const Condition id = ConditionTable()[i].id;
        conditionBoxes_[i]->setChecked(std::find(s.Reject.begin(), s.Reject.end(), id) !=
                                       s.Reject.end());
    }
    for (std::size_t i = 0; i < std::size(WeightRows); ++i) {
        strengthWeights_[i]->setValue(0);
        harmonyWeights_[i]->setValue(0);
        for (const ScoreTerm& t : s.Score) {
            if (t.who != WeightRows[i].who) continue;
            (t.measure == Measure::Strength ? strengthWeights_ : harmonyWeights_)[i]->setValue(
                t.weight);
        }
    }
}

// enteredPlace is called now, so the place is the election data's place at the time of the search.
EnteredMoment ElectionFinderWindow::SearchPlace() const {
    return homePlace_->isChecked() ? HomePlaceOf(context_.options) : context_.enteredPlace();
}

// Searching stays true from here until PollSearch joins the thread, so a second click meanwhile is
// ignored.
void ElectionFinderWindow::StartSearch() {
    if (Searching()) return;
    const SearchSettings settings = Settings();
    // A date that does not parse becomes 0 and is left to CheckQuery to judge.
    query_.From = ParseIsoMoment(settings.From).value_or(0);
    query_.To = ParseIsoMoment(settings.To).value_or(0);
    query_.StepMinutes = settings.StepMinutes;
    query_.Place = SearchPlace();
    query_.HouseSystemCode = context_.houseSystem();
    query_.Reject = settings.Reject;
    query_.Score = settings.Score;
    query_.Top = settings.Top;
    std::string problem = CheckQuery(query_);
    // The home place is checked against the house system, and an entered place by its latitude;
    // only the first refusal message is shown.
    if (problem.empty() && settings.HomePlace) {
        const MessageList refused = CheckHomePlace(context_.options, query_.HouseSystemCode);
        if (!refused.empty()) problem = refused.front().text;
    }
    if (problem.empty() && !settings.HomePlace) {
        const MessageList refused = CheckElectionLatitude(query_.Place, query_.HouseSystemCode);
        if (!refused.empty()) problem = refused.front().text;
    }
    if (!problem.empty()) {
        status_->setText(Text("Cannot search: " + problem + "."));
        return;
    }
    // The settings are saved only once the query has passed every check.
    WriteSearchSettings(context_.programFolder, settings);  // a failure only loses the settings

    // The worker reads only query_, searchOptions_, searchTables_ and control_; the copies are
    // taken before it starts.
    searchOptions_ = context_.options;
    searchTables_ = context_.tables;
    // These must be reset before the thread starts, or PollSearch could read the previous search's
    // finished_ and counts as this one's.
    control_.Cancel = false;
    control_.Done = 0;
    control_.Total = 0;
    finished_ = false;
    progress_->setValue(0);
    status_->setText("Searching...");
    search_->setEnabled(false);
    cancel_->setEnabled(true);
    // The worker stores result_ before it sets the atomic finished_, so when PollSearch sees
    // finished_ true, result_ is complete.
    worker_ = std::thread([this] {
        result_ = SearchElections(query_, searchOptions_, searchTables_, control_);
        finished_ = true;
    });
    poll_->start();
}

// Only the flag is set; the worker notices it, and PollSearch restores the buttons when the worker
// ends.
void ElectionFinderWindow::CancelSearch() {
    control_.Cancel = true;
}

void ElectionFinderWindow::PollSearch() {
    const long long total = control_.Total.load();
    // Done and Total are read separately while the worker runs; 250 done of 1000 shows 250 out of
    // 1000. Until Total is set the bar is left as it is.
    if (total > 0) progress_->setValue(static_cast<int>(control_.Done.load() * 1000 / total));
    if (!finished_) return;
    poll_->stop();
    // The thread sets finished_ as its last step, so this join returns at once.
    worker_.join();
    search_->setEnabled(true);
    cancel_->setEnabled(false);
    // A cancelled search keeps the previous windows_ and table.
    if (result_.Cancelled) {
        status_->setText("Search cancelled.");
        return;
    }
    progress_->setValue(1000);
    windows_ = result_.Windows;
    ShowResults();
}

void ElectionFinderWindow::ShowResults() {
    // With sorting on, setItem can move a row while it is being filled, so later items would land
    // in the wrong row.
    results_->setSortingEnabled(false);
    results_->setRowCount(static_cast<int>(windows_.size()));
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const ElectionWindow& w = windows_[i];
        const int row = static_cast<int>(i);
        const QString texts[] = {Text(IsoText(w.Start)), Text(IsoText(w.End)),
                                 Text(IsoText(w.Best))};
        for (int column : {StartColumn, EndColumn, BestColumn}) {
            auto* item = new QTableWidgetItem(texts[column]);
            // Each of the first three cells holds the window's index in windows_; WindowOfRow
            // reads it from StartColumn.
            item->setData(Qt::UserRole, static_cast<qulonglong>(i));
            results_->setItem(row, column, item);
        }
        auto* score = new QTableWidgetItem;
        // Rounded to two decimals and stored as a double: 3.14159 becomes 314.159, then 314, then
        // 3.14.
        score->setData(Qt::DisplayRole, std::round(w.Score * 100) / 100);  // sorts as a number
        score->setData(Qt::UserRole, static_cast<qulonglong>(i));
        results_->setItem(row, ScoreColumn, score);
        std::string why;
        for (const std::string& reason : w.Why) why += (why.empty() ? "" : "; ") + reason;
        auto* reasons = new QTableWidgetItem(Text(why));
        reasons->setToolTip(Text(why));
        results_->setItem(row, WhyColumn, reasons);
    }
    results_->setSortingEnabled(true);
    // Sorted by score, highest first, so the selected row 0 is the best window.
    results_->sortItems(ScoreColumn, Qt::DescendingOrder);
    results_->resizeColumnsToContents();
    results_->horizontalHeader()->setStretchLastSection(true);
    if (!windows_.empty()) results_->selectRow(0);
    status_->setText(Text(std::to_string(result_.Moments) + " moments, " +
                          std::to_string(result_.Passed) + " passed, " +
                          std::to_string(result_.WindowCount) + " windows; the best " +
                          std::to_string(windows_.size()) + " shown."));
}

// The row is not the index into windows_ once the table is sorted, so the index stored in the
// row's Start cell is read and checked against windows_.
const ElectionWindow* ElectionFinderWindow::WindowOfRow(int row) const {
    if (row < 0 || row >= results_->rowCount()) return nullptr;
    const QTableWidgetItem* item = results_->item(row, StartColumn);
    if (item == nullptr) return nullptr;
    const auto index = item->data(Qt::UserRole).toULongLong();
    return index < windows_.size() ? &windows_[index] : nullptr;
}

// The place is query_.Place, that of the last search started, not the form's current choice.
void ElectionFinderWindow::CastRow(int row) {
    if (const ElectionWindow* w = WindowOfRow(row)) context_.castMoment(w->Best, query_.Place);
}

void ElectionFinderWindow::BasicsOfRow(int row) {
    if (const ElectionWindow* w = WindowOfRow(row)) context_.basicsReport(w->Best, query_.Place);
}

// A cancelled dialog gives no path and nothing is written. The file takes windows_ in the search's
// order, not the table's sort order.
void ElectionFinderWindow::ExportTable() {
    const auto path =
        context_.fileDialogs.SaveFileName("Export election windows", "CSV files (*.csv)", "csv",
                                          context_.programFolder, "elections.csv");
    if (!path) return;
    const std::string error = WriteFileAtomically(*path, WindowsCsv(windows_));
    status_->setText(Text(error.empty() ? "Exported to " + *path : "Not exported: " + error));
}

}  // namespace talvorin
