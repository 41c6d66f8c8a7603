/*
 * Computes the data window's font size steps and bold and italic flags as plain functions of the
 * stored values, with no state of their own.
 */
#include "dataview/data_font.h"

namespace talvorin {

double DataFontStep(double displayScale) {
    return displayScale / 2;
}

DataFontChange IncreasedDataFont(double fontSize, double step) {
    // The stored size always moves, but the text follows only if the size before the step was
    // inside the bound: at 12 with a 0.75 step, Increase stores 12.75 and leaves the text at 12.
    DataFontChange change{fontSize + step, std::nullopt};
    if (CanIncreaseDataFont(fontSize)) change.TextSize = fontSize + step;
    return change;
}

DataFontChange DecreasedDataFont(double fontSize, double step) {
    DataFontChange change{fontSize - step, std::nullopt};
    if (CanDecreaseDataFont(fontSize)) change.TextSize = fontSize - step;
    return change;
}

bool CanIncreaseDataFont(double fontSize) {
    return fontSize < DataFontLargest;
}

bool CanDecreaseDataFont(double fontSize) {
    return fontSize > DataFontSmallest;
}

double StoredFontFlag(bool on) {
    return on ? -1 : 0;
}

bool FontFlagIsOn(double stored) {
    return stored != 0;
}

}  // namespace talvorin
