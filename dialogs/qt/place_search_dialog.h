// The "Place..." search of the chart data dialog: the user types a city and picks one of the
// matches of the atlas, best first.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "platform/atlas.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QPushButton;

namespace talvorin {

class PlaceSearchDialog : public QDialog {
    Q_OBJECT

  public:
    PlaceSearchDialog(const Atlas& atlas, QWidget* parent = nullptr);

    // The place picked with OK (or a double click); nothing after Cancel.
    const std::optional<PlaceRecord>& ChosenPlace() const { return chosen_; }

  private:
    void ShowMatches(const QString& query);
    void PickSelected();

    const Atlas& atlas_;
    std::vector<PlaceRecord> matches_;
    std::optional<PlaceRecord> chosen_;
    QLineEdit* queryBox_;
    QTableWidget* matchTable_;
    QLabel* noMatch_;  // says so when a search finds nothing
    QPushButton* okButton_;
};

}  // namespace talvorin
