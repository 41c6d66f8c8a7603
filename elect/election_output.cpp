/*
 * Turns a list of election windows into three texts: a ranked table for reading, a JSON object and
 * a CSV sheet. Each form walks the windows in the order given and writes the start, end and best
 * moments through IsoText. The score prints as 0 whenever it is not finite. The table and the CSV
 * take the score from ScoreText, while the JSON keeps more figures. The helpers in the unnamed
 * namespace quote text for JSON and CSV and join the reason lists.
 */
#include "elect/election_output.h"

#include <cmath>
#include <cstdio>

namespace talvorin {

namespace {

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", c);
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// A CSV field, quoted when it holds a separator, a quote or a line end. A field that a
// spreadsheet would take for a formula gets a leading apostrophe.
std::string CsvField(std::string text) {
    // The apostrophe is added before the quoting test. So "=1,2" first becomes "'=1,2" and is then
    // quoted as a whole because it holds a comma.
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@'))
        text = "'" + text;
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    // Each inner quote is doubled: a"b is written as "a""b".
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    // A separator goes in front of a part only when the text already holds something. Leading
    // empty parts therefore add nothing, and no separator follows them.
    for (const std::string& p : parts) text += (text.empty() ? "" : separator) + p;
    return text;
}

}  // namespace

std::string ScoreText(double score) {
    char text[48];
    // NaN and infinity print as 0.00.
    std::snprintf(text, sizeof text, "%.2f", std::isfinite(score) ? score : 0.0);
    return text;
}

std::string WindowsText(const std::vector<ElectionWindow>& windows) {
    std::string text;
    int rank = 0;
    for (const ElectionWindow& w : windows) {
        char line[160];
        // Ranks count from 1 in three columns, and the score is right-aligned in eight. A line
        // longer than the buffer is cut short by snprintf.
        std::snprintf(line, sizeof line, "%3d. %s .. %s  best %s  score %8s\n", ++rank,
                      IsoText(w.Start).c_str(), IsoText(w.End).c_str(), IsoText(w.Best).c_str(),
                      ScoreText(w.Score).c_str());
        text += line;
        for (const std::string& why : w.Why) text += "       " + why + "\n";
    }
    // This is reached with an empty text only when there are no windows, and the message then
    // stands in place of the table.
    if (windows.empty()) text = "no moment of the span passes the conditions\n";
    return text;
}

std::string WindowsJson(const std::vector<ElectionWindow>& windows) {
    std::string json = "{\"windows\": [";
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const ElectionWindow& w = windows[i];
        std::vector<std::string> why;
        for (const std::string& reason : w.Why) why.push_back(JsonText(reason));
        char score[48];
        // %.10g keeps up to ten significant figures, so 17.5 stays 17.5 here while the table shows
        // 17.50. A non-finite score becomes 0 so that the field stays a JSON number.
        std::snprintf(score, sizeof score, "%.10g", std::isfinite(w.Score) ? w.Score : 0.0);
        json += (i ? ", " : "") + std::string("{\"start\": ") + JsonText(IsoText(w.Start)) +
                ", \"end\": " + JsonText(IsoText(w.End)) +
                ", \"best\": " + JsonText(IsoText(w.Best)) + ", \"score\": " + score +
                ", \"why\": [" + Joined(why, ", ") + "]}";
    }
    return json + "]}\n";
}

std::string WindowsCsv(const std::vector<ElectionWindow>& windows) {
    // The header and every row end in CR LF.
    std::string csv = "start,end,best,score,why\r\n";
    for (const ElectionWindow& w : windows) {
        // The times and the score go out unquoted. All reasons, joined with "; ", form the one
        // field that passes through CsvField.
        csv += IsoText(w.Start) + "," + IsoText(w.End) + "," + IsoText(w.Best) + "," +
               ScoreText(w.Score) + "," + CsvField(Joined(w.Why, "; ")) + "\r\n";
    }
    return csv;
}

}  // namespace talvorin
