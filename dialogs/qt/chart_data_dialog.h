// The chart data dialog: the user types the moment and place of an election chart; the dialog
// checks it, stores it in the election data, and can show the angles it gives and turn the
// Midheaven a quarter degree at a time to find the clock time that brings it to a wanted point.
#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/chart_data_check.h"
#include "engine/cast_chart.h"
#include "engine/chart_state.h"
#include "places/zone_reading.h"
#include "platform/atlas.h"
#include "platform/services.h"
#include "platform/zone_rules.h"

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talvorin {

// What the dialog reads and writes, all owned by the caller.
struct ChartDataContext {
    EnteredMoment& entered;      // filled in on opening, stored by OK and "New Angles"
    ChartChoices& choices;       // the running clock stops on opening; the house system is read
    ChartState& chart;           // "New Angles" casts into it; "+" and "-" read its time
    const CastContext& casting;  // the options, regional settings and tables of a cast
    Messages& messages;
    const ZoneRules* zones = nullptr;  // the zone of a named time zone; none: typed zones only
    const Atlas* atlas = nullptr;      // the "Place..." search; none: the button is disabled
};

class ChartDataDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ChartDataDialog(const ChartDataContext& context, QWidget* parent = nullptr);

    // 1 when the dialog ended with OK, 0 otherwise (Cancel or the close box).
    int DataDialogResult() const { return dataDialogResult_; }
    double TargetMidheaven() const { return targetMidheaven_; }
    double TargetAscendant() const { return targetAscendant_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    QLayout* BuildTextBoxes(std::vector<QWidget*>& tabOrder);
    QLayout* BuildOptionFrames(std::vector<QWidget*>& tabOrder);
    QLayout* BuildButtons(std::vector<QWidget*>& tabOrder);
    QLayout* BuildAngleLabels();
    void ConnectControls();
    void FillFromEnteredMoment();
    ChartDataTexts Texts() const;
    bool StoreChartData();
    void FocusFirstFailedBox();
    void ShowNewAngles();
    void StepMidheaven(int stepDirection);
    void ShowLocalTime();
    // With a zone name known: the zone box from the time-zone database for the typed date and
    // time, the label saying where it came from, and the choice where the time is ambiguous.
    void UpdateZoneFromName();
    void ChooseZone(int index);
    void ShowZoneTyped();
    // "Place...": the chosen place fills the longitude and latitude, and its time zone the zone.
    void SearchPlace();

    // The hour box after each change: a message, or the hour corrected (0 reads 12; past 12 is
    // P.M.).
    void ReviseBirthHour();
    // A click on "E" or "W" gives a typed zone the sign of that side of Greenwich.
    void SignZoneForSide(bool west);
    void AcceptChartData();
    void CancelChartData();
    // "New Angles": stores the data, casts the chart and shows its angles.
    void CastNewAngles();

    ChartDataContext context_;
    int dataDialogResult_ = 0;
    double targetMidheaven_ = 0, targetAscendant_ = 0;
    // The Universal Time the Midheaven search has reached, starting from the last cast's.
    double searchUtFraction_ = 0;
    // The selected zodiac's distance from the tropical one, for the tropical search.
    double zodiacShift_ = 0;

    QLineEdit *txtEvent_, *txtMonth_, *txtDay_, *txtYear_, *txtBirthHour_, *txtBirthMinute_;
    QLineEdit *txtTZ_, *txtLongDeg_, *txtLongMin_, *txtLatDeg_, *txtLatMin_;
    QRadioButton *optAM_, *optPM_, *optEast_, *optWest_, *optNorth_, *optSouth_;
    QPushButton *cmdOK_, *cmdCancel_, *cmdPlace_;
    QPushButton* newAnglesButton_;
    QPushButton *midheavenForwardButton_, *midheavenBackButton_;  // "+" and "-"
    QLabel* zoneSourceLabel_;
    QComboBox* zoneChoiceBox_;
    std::string zoneName_;  // the IANA zone the zone box follows; empty when it was typed
    ZoneReading zoneReading_;
    QLabel *ascendantText_, *midheavenText_;
    QLabel* localTimeText_;  // the clock time that brings the Midheaven there
    // Each text box with the field of the texts it holds.
    std::vector<std::pair<QLineEdit*, std::string ChartDataTexts::*>> textBoxes_;
    std::vector<QLabel*> sunkenLabels_;
    QLineEdit* lastFocusedBox_ = nullptr;  // the box that had the focus when the window left
};

}  // namespace talvorin
