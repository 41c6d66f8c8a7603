/*
 * Runs a modal city picker over the atlas. Each edit of the query box reruns the search and
 * rebuilds the five-column table from matches_, whose indices equal the table's rows. OK or a
 * double click copies the current row's record into chosen_ and accepts. Cancel rejects and leaves
 * chosen_ empty.
 */
#include "dialogs/qt/place_search_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "places/place_search.h"

namespace talvorin {

namespace {

// Result limit passed to SearchPlaces for each query.
constexpr std::size_t ShownMatches = 50;

QString ToQString(const std::string& s) {
    return QString::fromStdString(s);
}

// Every cell is centred vertically; the caller picks the horizontal alignment, right for the
// population column.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

PlaceSearchDialog::PlaceSearchDialog(const Atlas& atlas, QWidget* parent)
    : QDialog(parent), atlas_(atlas) {
    setObjectName("PlaceSearch");
    setWindowTitle("Place");
    setModal(true);
    queryBox_ = new QLineEdit(this);
    queryBox_->setObjectName("txtPlaceQuery");
    queryBox_->setPlaceholderText("City, region or country");
    matchTable_ = new QTableWidget(0, 5, this);
    matchTable_->setObjectName("lstPlaces");
    matchTable_->setHorizontalHeaderLabels(
        {"Name", "Region", "Country", "Population", "Time zone"});
    matchTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    matchTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    matchTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matchTable_->verticalHeader()->hide();
    matchTable_->horizontalHeader()->setStretchLastSection(true);
    noMatch_ = new QLabel("No city of the atlas matches.", this);
    noMatch_->setObjectName("lblNoPlace");
    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("cmdPlaceOK");
    okButton_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdPlaceCancel");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(noMatch_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Find a city:", this));
    layout->addWidget(queryBox_);
    layout->addWidget(matchTable_);
    layout->addLayout(buttons);
    resize(720, 420);

    connect(queryBox_, &QLineEdit::textChanged, this, &PlaceSearchDialog::ShowMatches);
    connect(okButton_, &QPushButton::clicked, this, &PlaceSearchDialog::PickSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(matchTable_, &QTableWidget::cellDoubleClicked, this, &PlaceSearchDialog::PickSelected);
    // Sets up the empty state at start: no rows, OK disabled and the no-match label hidden.
    ShowMatches({});
}

void PlaceSearchDialog::ShowMatches(const QString& query) {
    // A blank or all-space query skips the search and clears the matches.
    matches_ = query.trimmed().isEmpty()
                   ? std::vector<PlaceRecord>{}
                   : SearchPlaces(atlas_.Places(), query.toStdString(), ShownMatches);
    matchTable_->setRowCount(static_cast<int>(matches_.size()));
    for (int row = 0; row < static_cast<int>(matches_.size()); ++row) {
        const PlaceRecord& p = matches_[static_cast<std::size_t>(row)];
        matchTable_->setItem(row, 0, Cell(ToQString(p.name)));
        matchTable_->setItem(row, 1, Cell(ToQString(p.region)));
        matchTable_->setItem(row, 2, Cell(ToQString(p.country + " (" + p.countryCode + ")")));
        // Uses the default locale's digit grouping, so 1234567 shows as 1,234,567 in an English
        // locale.
        matchTable_->setItem(row, 3, Cell(QLocale().toString(p.population), Qt::AlignRight));
        matchTable_->setItem(row, 4, Cell(ToQString(p.zoneName)));
    }
    matchTable_->resizeColumnsToContents();
    // Preselects the first match so that OK or Enter picks it without a click.
    if (!matches_.empty()) matchTable_->selectRow(0);
    okButton_->setEnabled(!matches_.empty());
    // The label appears only after a non-blank search that found nothing, not while the box is
    // empty.
    noMatch_->setVisible(matches_.empty() && !query.trimmed().isEmpty());
}

void PlaceSearchDialog::PickSelected() {
    const int row = matchTable_->currentRow();
    // currentRow() is -1 when no row is current; the bound check keeps the index inside matches_.
    if (row < 0 || row >= static_cast<int>(matches_.size())) return;
    chosen_ = matches_[static_cast<std::size_t>(row)];
    accept();
}

}  // namespace talvorin
