// The font of the data window's text: the size steps of "Increase" and "Decrease" and the
// bounds that enable them. The stored size moves by a step on every command, while the text
// itself follows only inside the bounds.
#pragma once

#include <optional>

namespace talvorin {

inline constexpr double DataFontLargest = 12, DataFontSmallest = 8;

// Half the display scale: 0.6 or 0.75 points.
double DataFontStep(double displayScale);

struct DataFontChange {
    double FontSize;                 // the stored size after the command
    std::optional<double> TextSize;  // the text's new size, when it changes
};

DataFontChange IncreasedDataFont(double fontSize, double step);
DataFontChange DecreasedDataFont(double fontSize, double step);

bool CanIncreaseDataFont(double fontSize);
bool CanDecreaseDataFont(double fontSize);

// The stored attribute for a state: -1 on, 0 off; any non-zero stored value reads as on.
double StoredFontFlag(bool on);
bool FontFlagIsOn(double stored);

}  // namespace talvorin
