/*
 * Runs the chart data dialog. The constructor builds the widgets, stops the running clock, fills
 * the boxes from the entered moment and shows the angles of the last cast. Typed values reach the
 * election data through textBoxes_, which pairs each box with its ChartDataTexts field: Texts()
 * gathers them, StoreChartData checks and stores them, and CastNewAngles casts the chart that
 * ShowNewAngles reads back. While zoneName_ is set, edits to the date, time and longitude re-read
 * the zone from the time-zone rules; typing in the zone box clears the name. "+" and "-" move the
 * target Midheaven and search the time from searchUtFraction_.
 */
#include "dialogs/qt/chart_data_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "common/angles.h"
#include "dialogs/qt/place_search_dialog.h"
#include "engine/midheaven_time.h"
#include "engine/time_angles.h"
#include "places/place_search.h"
#include "platform/qt/busy_pointer.h"
#include "platform/qt/modal_focus.h"

namespace talvorin {

namespace {

// Lets through only the characters a box's keys allow, typed or pasted.
class KeyFilter : public QValidator {
  public:
    KeyFilter(FieldKeys keys, QObject* parent) : QValidator(parent), keys_(keys) {}
    // The cursor position is ignored. Returning Invalid refuses the edit, so the box keeps its
    // previous text; Intermediate is never returned.
    State validate(QString& input, int&) const override {
        return AcceptsText(keys_, input.toStdString()) ? Acceptable : Invalid;
    }

  private:
    FieldKeys keys_;
};

// One row of the text-box table. The two pointers-to-member let a single loop create each box,
// store it in its dialog member and copy its text to and from ChartDataTexts.
struct TextField {
    QLineEdit* ChartDataDialog::*edit;
    std::string ChartDataTexts::*text;
    const char* name;
    const char* labelName;
    const char* caption;
    FieldKeys keys;
};

QString ToQString(const std::string& s) {
    return QString::fromStdString(s);
}

constexpr int TwipsPerInch = 1440;
constexpr int SunkenFrameTwips = 15;
constexpr double QuarterDegree = 15.0 / 60.0;  // the meridian's turn in a sidereal minute

}  // namespace

ChartDataDialog::ChartDataDialog(const ChartDataContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    // Held for the whole construction, so the busy pointer shows until the dialog is built and
    // filled.
    BusyPointer busy;
    setObjectName("InputD");
    setWindowTitle("Election Data");
    setModal(true);
    BuildControls();
    // The chart is to follow the data typed here, not the present moment.
    context_.choices.ClockRunning = false;
    // The signals are already connected by BuildControls, so filling the boxes runs their
    // handlers, ReviseBirthHour among them.
    FillFromEnteredMoment();
    // Shows the angles of the chart as last cast, not of the data just filled in.
    ShowNewAngles();
}

void ChartDataDialog::BuildControls() {
    // Built in tab order: the text boxes, the option pairs, the buttons.
    std::vector<QWidget*> tabOrder;
    QLayout* boxes = BuildTextBoxes(tabOrder);
    auto* right = new QVBoxLayout;
    right->addLayout(BuildOptionFrames(tabOrder));
    right->addLayout(BuildButtons(tabOrder));
    right->addLayout(BuildAngleLabels());
    right->addStretch();
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(12, 12, 12, 12);
    top->setSpacing(16);
    top->addLayout(boxes);
    top->addLayout(right);
    // Chains each widget to the next, so Tab follows the order in which the builders pushed them.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    ConnectControls();
}

QLayout* ChartDataDialog::BuildTextBoxes(std::vector<QWidget*>& tabOrder) {
    // Built once and shared by every dialog, since it holds only pointers-to-member and literals.
    static const TextField fields[] = {
        {&ChartDataDialog::txtEvent_, &ChartDataTexts::Event, "txtEvent", "lblEvent", "Event",
         FieldKeys::Any},
        {&ChartDataDialog::txtMonth_, &ChartDataTexts::Month, "txtMonth", "lblMonth", "Birth Month",
         FieldKeys::Digits},
        {&ChartDataDialog::txtDay_, &ChartDataTexts::Day, "txtDay", "lblDay", "Birth Day",
         FieldKeys::Digits},
        {&ChartDataDialog::txtYear_, &ChartDataTexts::Year, "txtYear", "lblYear", "Birth Year",
         FieldKeys::Digits},
        {&ChartDataDialog::txtBirthHour_, &ChartDataTexts::Hour, "txtBirthHour", "lblBirthHour",
         "Birth Hour", FieldKeys::Digits},
        {&ChartDataDialog::txtBirthMinute_, &ChartDataTexts::Minute, "txtBirthMinute",
         "lblBirthMinute", "Birth Minute", FieldKeys::Digits},
        {&ChartDataDialog::txtTZ_, &ChartDataTexts::Zone, "txtTZ", "lblBirthTZ", "Time Zone . . .",
         FieldKeys::Zone},
        {&ChartDataDialog::txtLongDeg_, &ChartDataTexts::LongDeg, "txtLongDeg", "lblLongDeg",
         "Long Degrees", FieldKeys::Digits},
        {&ChartDataDialog::txtLongMin_, &ChartDataTexts::LongMin, "txtLongMin", "lblLongMin",
         "Long Minutes", FieldKeys::Digits},
        {&ChartDataDialog::txtLatDeg_, &ChartDataTexts::LatDeg, "txtLatDeg", "lblLatDeg",
         "Lat Degrees", FieldKeys::Digits},
        {&ChartDataDialog::txtLatMin_, &ChartDataTexts::LatMin, "txtLatMin", "lblLatMin",
         "Lat Minutes", FieldKeys::Digits},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int row = 0;
    for (const TextField& f : fields) {
        auto* label = new QLabel(f.caption, this);
        label->setObjectName(f.labelName);
        sunkenLabels_.push_back(label);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(f.name);
        // A box taking any key gets neither a filter nor a width cap.
        if (f.keys != FieldKeys::Any) {
            // The filter is parented to its box and goes away with it.
            edit->setValidator(new KeyFilter(f.keys, edit));
            edit->setMaximumWidth(80);
        }
        // Lets eventFilter select the box's text when it gets the focus.
        edit->installEventFilter(this);
        // Stores the new box in the member the row names, where ConnectControls and the handlers
        // find it.
        this->*f.edit = edit;
        textBoxes_.push_back({edit, f.text});
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        tabOrder.push_back(edit);
        ++row;
        // The zone label and the zone choice box take the two rows after the zone box, spanning
        // both columns. The choice box enters the tab order right after the zone box.
        if (f.edit == &ChartDataDialog::txtTZ_) {
            // Where the zone came from, and the choice when the clock time is ambiguous.
            zoneSourceLabel_ = new QLabel(this);
            zoneSourceLabel_->setObjectName("lblZoneSource");
            zoneSourceLabel_->setWordWrap(true);
            zoneSourceLabel_->setMinimumWidth(300);
            // Room for a note of two lines and the zone's own line.
            zoneSourceLabel_->setMinimumHeight(zoneSourceLabel_->fontMetrics().lineSpacing() * 3);
            grid->addWidget(zoneSourceLabel_, row++, 0, 1, 2);
            zoneChoiceBox_ = new QComboBox(this);
            zoneChoiceBox_->setObjectName("cboZoneChoice");
            zoneChoiceBox_->hide();
            grid->addWidget(zoneChoiceBox_, row++, 0, 1, 2);
            tabOrder.push_back(zoneChoiceBox_);
        }
    }
    return grid;
}

QLayout* ChartDataDialog::BuildOptionFrames(std::vector<QWidget*>& tabOrder) {
    // Both buttons share one group box as parent, so Qt's auto-exclusivity makes each frame a
    // separate either-or pair.
    auto pair = [&](const char* title, QRadioButton*& first, const char* firstName,
                    const char* firstCaption, QRadioButton*& second, const char* secondName,
                    const char* secondCaption) {
        auto* frame = new QGroupBox(title, this);
        first = new QRadioButton(firstCaption, frame);
        first->setObjectName(firstName);
        second = new QRadioButton(secondCaption, frame);
        second->setObjectName(secondName);
        auto* layout = new QHBoxLayout(frame);
        layout->addWidget(first);
        layout->addWidget(second);
        tabOrder.push_back(first);
        tabOrder.push_back(second);
        return frame;
    };
    auto* frames = new QVBoxLayout;
    frames->addWidget(pair("Am/Pm", optAM_, "optAM", "AM", optPM_, "optPM", "PM"));
    frames->addWidget(pair("Ea/We", optEast_, "optEast", "E", optWest_, "optWest", "W"));
    frames->addWidget(pair("No/So", optNorth_, "optNorth", "N", optSouth_, "optSouth", "S"));
    return frames;
}

QLayout* ChartDataDialog::BuildButtons(std::vector<QWidget*>& tabOrder) {
    auto button = [&](QPushButton*& b, const char* name, const char* caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        // With auto-default off, a focused button never becomes the default, so Enter always means
        // OK.
        b->setAutoDefault(false);
        tabOrder.push_back(b);
        return b;
    };
    auto* buttons = new QGridLayout;
    buttons->addWidget(button(cmdOK_, "cmdOK", "OK"), 0, 0);
    buttons->addWidget(button(cmdCancel_, "cmdCancel", "Cancel"), 0, 1);
    buttons->addWidget(button(newAnglesButton_, "Command4", "New Angles"), 1, 0, 1, 2);
    buttons->addWidget(button(midheavenForwardButton_, "Command2", "+"), 2, 0);
    buttons->addWidget(button(midheavenBackButton_, "Command3", "-"), 2, 1);
    buttons->addWidget(button(cmdPlace_, "cmdPlace", "Place\u2026"), 3, 0, 1, 2);
    cmdOK_->setDefault(true);
    return buttons;
}

QLayout* ChartDataDialog::BuildAngleLabels() {
    auto label = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        // Wide enough for an angle such as "00 ARI 00", so the layout does not shift as the text
        // changes.
        l->setMinimumWidth(fontMetrics().horizontalAdvance("00 ARI 00") + 8);
        sunkenLabels_.push_back(l);
        return l;
    };
    auto* angles = new QGridLayout;
    angles->setSpacing(8);
    angles->addWidget(label("Label2", "Asc"), 0, 0);
    angles->addWidget(ascendantText_ = label("Label3", ""), 0, 1);
    angles->addWidget(label("Label1", "MC"), 1, 0);
    angles->addWidget(midheavenText_ = label("Label5", ""), 1, 1);
    angles->addWidget(localTimeText_ = label("Label4", ""), 2, 0, 1, 2);
    return angles;
}

void ChartDataDialog::ConnectControls() {
    connect(txtBirthHour_, &QLineEdit::textChanged, this, &ChartDataDialog::ReviseBirthHour);
    // clicked, unlike toggled, is not emitted by setChecked, so a side set by the program never
    // re-signs the zone.
    connect(optEast_, &QRadioButton::clicked, this, [this] { SignZoneForSide(false); });
    connect(optWest_, &QRadioButton::clicked, this, [this] { SignZoneForSide(true); });
    connect(cmdOK_, &QPushButton::clicked, this, &ChartDataDialog::AcceptChartData);
    connect(cmdCancel_, &QPushButton::clicked, this, &ChartDataDialog::CancelChartData);
    connect(newAnglesButton_, &QPushButton::clicked, this, &ChartDataDialog::CastNewAngles);
    connect(midheavenForwardButton_, &QPushButton::clicked, this, [this] { StepMidheaven(+1); });
    connect(midheavenBackButton_, &QPushButton::clicked, this, [this] { StepMidheaven(-1); });
    connect(cmdPlace_, &QPushButton::clicked, this, &ChartDataDialog::SearchPlace);
    cmdPlace_->setEnabled(context_.atlas != nullptr);
    // The zone follows the date and time while a zone name is known; typing a zone ends that.
    for (QLineEdit* edit :
         {txtMonth_, txtDay_, txtYear_, txtBirthHour_, txtBirthMinute_, txtLongDeg_, txtLongMin_}) {
        connect(edit, &QLineEdit::textChanged, this, &ChartDataDialog::UpdateZoneFromName);
    }
    // toggled also fires on changes made by the program, and once for each button of a pair that
    // switches, so one switch reads the zone twice.
    for (QRadioButton* button : {optAM_, optPM_, optEast_, optWest_}) {
        connect(button, &QRadioButton::toggled, this, &ChartDataDialog::UpdateZoneFromName);
    }
    // textEdited fires only on user edits, so ChooseZone's own setText on the zone box keeps the
    // zone name.
    connect(txtTZ_, &QLineEdit::textEdited, this, &ChartDataDialog::ShowZoneTyped);
    // activated fires only on a user choice; ChooseZone's setCurrentIndex does not re-enter it.
    connect(zoneChoiceBox_, &QComboBox::activated, this, &ChartDataDialog::ChooseZone);
}

void ChartDataDialog::FillFromEnteredMoment() {
    const ChartDataTexts t = TextsOfEnteredMoment(context_.entered);
    for (const auto& [edit, text] : textBoxes_) edit->setText(ToQString(t.*text));
    (t.Pm ? optPM_ : optAM_)->setChecked(true);
    (t.West ? optWest_ : optEast_)->setChecked(true);
    (t.South ? optSouth_ : optNorth_)->setChecked(true);
    // The name is set only after the boxes are filled, so their change signals found no name and
    // skipped the read; a single read follows here.
    zoneName_ = context_.entered.ZoneName;
    if (zoneName_.empty()) {
        ShowZoneTyped();
    } else {
        UpdateZoneFromName();
    }
}

void ChartDataDialog::ShowZoneTyped() {
    zoneName_.clear();
    zoneReading_ = {};
    zoneChoiceBox_->hide();
    zoneSourceLabel_->setText("Time zone: entered");
}

void ChartDataDialog::UpdateZoneFromName() {
    // With no name or no rules, the zone box keeps its typed text.
    if (zoneName_.empty() || context_.zones == nullptr) return;
    const ChartDataTexts texts = Texts();
    const auto clock = ClockTimeOfTexts(texts);
    // An incomplete date or time leaves the zone box as it was and only updates the label.
    if (!clock) {
        zoneSourceLabel_->setText(ToQString(zoneName_ + ": waiting for a complete date and time"));
        return;
    }
    zoneReading_ =
        ReadZone(*context_.zones, zoneName_, *clock, LongitudeEastOfTexts(texts).value_or(0));
    zoneChoiceBox_->clear();
    for (const ZoneChoice& choice : zoneReading_.choices) {
        zoneChoiceBox_->addItem(
            ToQString(ZoneFieldText(choice.zoneHoursWest) + "  (" + choice.label + ")"));
    }
    // The choice box appears only when the clock time gives more than one zone.
    zoneChoiceBox_->setVisible(zoneReading_.choices.size() > 1);
    if (zoneReading_.choices.empty()) {
        zoneSourceLabel_->setText(ToQString(zoneReading_.note));
        return;
    }
    // The first choice fills the zone box. The zone box is not among the boxes wired to this
    // method, so that fill does not loop back here.
    ChooseZone(0);
}

void ChartDataDialog::ChooseZone(int index) {
    // An index outside the current choices is ignored.
    if (index < 0 || index >= static_cast<int>(zoneReading_.choices.size())) return;
    const ZoneChoice& choice = zoneReading_.choices[static_cast<std::size_t>(index)];
    zoneChoiceBox_->setCurrentIndex(index);
    txtTZ_->setText(ToQString(ZoneFieldText(choice.zoneHoursWest)));
    // The note, a line break, then the choice label: the three lines the label's minimum height
    // was sized for.
    const std::string note = zoneReading_.note.empty() ? "" : zoneReading_.note + "\n";
    zoneSourceLabel_->setText(ToQString(note + choice.label));
}

void ChartDataDialog::SearchPlace() {
    if (context_.atlas == nullptr) return;
    PlaceSearchDialog search(*context_.atlas, this);
    const ReturnFocusAfterModal focus;
    // Cancelling the search, or accepting it with no place, leaves every box unchanged.
    if (search.exec() != QDialog::Accepted || !search.ChosenPlace()) return;
    const PlaceRecord& place = *search.ChosenPlace();
    const DegreesMinutes lon = SplitCoordinate(place.longitudeDeg);
    const DegreesMinutes lat = SplitCoordinate(place.latitudeDeg);
    // The zone name first, so that the boxes filled below bring the zone up to date.
    zoneName_ = place.zoneName;
    txtLongDeg_->setText(QString::number(lon.degrees));
    txtLongMin_->setText(QString::number(lon.minutes));
    (lon.negative ? optWest_ : optEast_)->setChecked(true);
    txtLatDeg_->setText(QString::number(lat.degrees));
    txtLatMin_->setText(QString::number(lat.minutes));
    (lat.negative ? optSouth_ : optNorth_)->setChecked(true);
    // A name the rules do not know is dropped; the zone box keeps the text it held before.
    if (context_.zones == nullptr || !context_.zones->Knows(zoneName_)) {
        ShowZoneTyped();
        return;
    }
    UpdateZoneFromName();
}

ChartDataTexts ChartDataDialog::Texts() const {
    ChartDataTexts t;
    // Reads each box into its paired field, the reverse of FillFromEnteredMoment.
    for (const auto& [edit, text] : textBoxes_) t.*text = edit->text().toStdString();
    t.Pm = optPM_->isChecked();
    t.West = optWest_->isChecked();
    t.South = optSouth_->isChecked();
    return t;
}

bool ChartDataDialog::StoreChartData() {
    const MessageList messages =
        talvorin::StoreChartData(Texts(), context_.choices.HouseSystemCode, context_.entered);
    for (const Message& m : messages) context_.messages.Show(m);
    // The zone name is stored only with data that passed, so a failed entry keeps the previous
    // name.
    if (messages.empty()) context_.entered.ZoneName = zoneName_;
    return messages.empty();
}

void ChartDataDialog::ShowNewAngles() {
    const ChartState& chart = context_.chart;
    targetMidheaven_ = chart.ZodiacLongitude[Midheaven];
    targetAscendant_ = chart.ZodiacLongitude[Ascendant];
    // The shown zodiac's offset from the tropical one, taken round the circle. With a shown MC of
    // 100 and a tropical one of 124 it is -24 mod 360, and 100 minus it gives back 124.
    zodiacShift_ = Norm360(targetMidheaven_ - chart.MidheavenLongitude);
    // The search starts again from the last cast's time, so any earlier "+" and "-" steps are
    // discarded.
    searchUtFraction_ = chart.UtFraction;
    ascendantText_->setText(ToQString(AngleText(targetAscendant_)));
    midheavenText_->setText(ToQString(AngleText(targetMidheaven_)));
    ShowLocalTime();
}

void ChartDataDialog::ShowLocalTime() {
    const RegionalSettings& regional = context_.casting.regional;
    localTimeText_->setText(ToQString(LocalTimeText(
        searchUtFraction_, context_.chart.Moment.Zone,
        [&regional](const LocalClockTime& t) { return MediumTimeText(t, regional); })));
}

void ChartDataDialog::StepMidheaven(int stepDirection) {
    const ChartState& chart = context_.chart;
    // Each click moves the target a quarter degree. From 359.9, "+" gives 0.15 once wrapped.
    targetMidheaven_ = Norm360(targetMidheaven_ + stepDirection * QuarterDegree);
    // The search runs on the tropical Midheaven; a sidereal zodiac only shifts what is shown.
    const double tropicalTarget = Norm360(targetMidheaven_ - zodiacShift_);
    // The Ascendant comes from the tropical target and is shifted back into the shown zodiac.
    targetAscendant_ = Norm360(AscendantOfMidheaven(tropicalTarget, chart.ObliquityRad,
                                                    chart.CenturiesT, chart.LatitudeRad) +
                               zodiacShift_);
    midheavenText_->setText(ToQString(AngleText(targetMidheaven_)));
    ascendantText_->setText(ToQString(AngleText(targetAscendant_)));
    // The search goes the way of the step from the time reached so far, so repeated clicks keep
    // advancing. It uses the longitude of the cast chart, not the typed boxes.
    searchUtFraction_ =
        FindMidheavenTime(stepDirection, tropicalTarget, chart.CenturiesT, searchUtFraction_,
                          SignedDmToDecimal(chart.Moment.LongitudeDM))
            .utFraction;
    ShowLocalTime();
}

void ChartDataDialog::ReviseBirthHour() {
    const HourFieldRevision revision = ReviseHourText(txtBirthHour_->text().toStdString());
    switch (revision.kind) {
        case HourFieldRevision::Kind::Keep:
            break;
        case HourFieldRevision::Kind::EmptyField:
            context_.messages.Show(EmptyBirthHour);
            break;
        case HourFieldRevision::Kind::TooFast:
            context_.messages.Show(TypingTooFast);
            // Selecting the text lets the next key replace it.
            txtBirthHour_->selectAll();
            break;
        case HourFieldRevision::Kind::Replace:
            // A revision can switch to P.M. but never back to A.M.
            if (revision.setPm) optPM_->setChecked(true);
            txtBirthHour_->setText(ToQString(revision.text));
            break;
    }
}

void ChartDataDialog::SignZoneForSide(bool west) {
    if (!zoneName_.empty()) return;  // the zone follows its time zone, not the button
    // Only the sign changes, following the side that was clicked.
    txtTZ_->setText(ToQString(ZoneTextFor(txtTZ_->text().toStdString(), west)));
}

void ChartDataDialog::AcceptChartData() {
    // After the messages the typed values stay for the user to correct, starting with the first
    // box that failed.
    if (!StoreChartData()) {
        FocusFirstFailedBox();
        return;
    }
    // Set before accept(), so the result is in place when the dialog returns.
    dataDialogResult_ = 1;
    accept();
}

void ChartDataDialog::FocusFirstFailedBox() {
    // A field that matches no box moves the focus nowhere.
    const auto field = FirstFailedField(Texts(), context_.choices.HouseSystemCode);
    for (const auto& [edit, text] : textBoxes_) {
        if (text != field) continue;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return;
    }
}

void ChartDataDialog::CancelChartData() {
    dataDialogResult_ = 0;
    reject();
}

void ChartDataDialog::CastNewAngles() {
    if (!StoreChartData()) {
        FocusFirstFailedBox();
        return;
    }
    const MessageList messages =
        CastChart(context_.choices, context_.entered, context_.casting, context_.chart);
    for (const Message& m : messages) context_.messages.Show(m);
    ShowNewAngles();
}

bool ChartDataDialog::eventFilter(QObject* watched, QEvent* event) {
    // A box that gets the focus selects its whole text, also when a click put the focus there
    // (the click would place the cursor after the selection; queue the selection behind it).
    // The window coming back to the front gives the focus back to the box that had it: no
    // selection then.
    if (event->type() == QEvent::FocusIn) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // Only a box other than the last one is selected, so focus returning to the same box after
        // a window switch keeps its cursor.
        if (edit != nullptr && edit != lastFocusedBox_) {
            lastFocusedBox_ = edit;
            // Queued with a zero delay so it runs after the mouse press has placed the cursor.
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        lastFocusedBox_ = nullptr;
    }
    // The event is always passed on and never consumed.
    return QDialog::eventFilter(watched, event);
}

void ChartDataDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Each label sits in a sunken frame: grey along its left and top, white along its right and
    // bottom, one line per pixel out to 15 twips.
    const int depth = std::max(1, SunkenFrameTwips * logicalDpiX() / TwipsPerInch);
    QPainter painter(this);
    const QColor grey(128, 128, 128), white(255, 255, 255);
    for (const QLabel* label : sunkenLabels_) {
        // The labels are children of the dialog, so their geometry is already in the painter's
        // coordinates.
        const QRect r = label->geometry();
        // Each pass draws one pixel further outside the label's edge, so the frame surrounds the
        // label without covering it.
        for (int d = 1; d <= depth; ++d) {
            const int left = r.left() - d, top = r.top() - d;
            const int right = r.right() + d, bottom = r.bottom() + d;
            painter.setPen(grey);
            painter.drawLine(left, top, right, top);
            painter.drawLine(left, top, left, bottom);
            painter.setPen(white);
            painter.drawLine(right, top, right, bottom);
            painter.drawLine(left, bottom, right, bottom);
        }
    }
}

}  // namespace talvorin
