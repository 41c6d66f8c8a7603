// The windows of a search as text: a table for people, JSON and CSV for other programs (the
// window's "Export..." writes the CSV).
#pragma once

#include <string>
#include <vector>

#include "elect/election_search.h"

namespace talvorin {

std::string WindowsText(const std::vector<ElectionWindow>& windows);
// {"windows": [{"start": "...", "end": "...", "best": "...", "score": 17.5, "why": [...]}, ...]}
std::string WindowsJson(const std::vector<ElectionWindow>& windows);
// A header line, then one line per window; fields quoted where they need it; CR LF line ends.
std::string WindowsCsv(const std::vector<ElectionWindow>& windows);

// The score as the table shows it: two decimals, no exponent.
std::string ScoreText(double score);

}  // namespace talvorin
