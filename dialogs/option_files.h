// OPTIONS.OPT / OPTIONS.MST and the orb files: one reader and writer for their shared format
// (line n's first 7 characters hold value n; the first empty line ends the table).
#pragma once

#include <string>

#include "common/message.h"
#include "common/tables.h"

namespace talvorin {

// Reads OPTIONS.OPT of the program folder into `options`. Returns an empty string on success,
// otherwise a message naming the file and what is wrong; `options` keeps what it held then.
std::string LoadProgramOptions(const std::string& programFolder, ProgramOptions& options);

// Writes the Options window's text to OPTIONS.OPT (dropping its final two characters and ending
// the file with one CR LF) and reloads the table. Returns an error message or "".
std::string SaveOptionsText(const std::string& programFolder, const std::string& editorText,
                            ProgramOptions& options);

// Copies OPTIONS.MST over OPTIONS.OPT byte for byte. Returns an error message or "".
std::string RestoreDefaultOptions(const std::string& programFolder);

// Reads the orb file at `path` into `orbs`. Returns an error message or "".
std::string ReadOrbFile(const std::string& path, OrbTable& orbs);

}  // namespace talvorin
