// The files of the program folder, named once: everything that opens one of them takes its name
// from here.
#pragma once

namespace talvorin {

inline constexpr const char* SettingsFileName = "TALVORIN.INI";
inline constexpr const char* OptionsFileName = "OPTIONS.OPT";
inline constexpr const char* MasterOptionsFileName = "OPTIONS.MST";
inline constexpr const char* NatalOrbFileName = "NATAL.ORB";
// The text the data window hands to the text-printing window.
inline constexpr const char* PrintFileName = "PRNTFILE.XXX";

inline constexpr const char* CuspLabelPlacesFileName = "HCDATA.DAT";
inline constexpr const char* RadiusFileName = "RADIUS.DAT";
inline constexpr const char* AlmutenDay1FileName = "ALMUTD1.DAT";
inline constexpr const char* AlmutenDay2FileName = "ALMUTD2.DAT";
inline constexpr const char* AlmutenNight1FileName = "ALMUTN1.DAT";
inline constexpr const char* AlmutenNight2FileName = "ALMUTN2.DAT";
inline constexpr const char* ChironFileName = "CHIRON.DAT";
inline constexpr const char* ChironHelioFileName = "CHIRON_HELIO.DAT";

// The glyph font of the wheel and the aspect window: its file and the face name it registers.
inline constexpr const char* GlyphFontFileName = "dazedo.ttf";
inline constexpr const char* GlyphFace = "DAZEDO";

}  // namespace talvorin
