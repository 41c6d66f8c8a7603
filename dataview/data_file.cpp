/*
 * Turns buffered report lines into file bytes, writes them and returns the messages the data
 * window shows. DataFileText and PrintFileText build the whole text in memory. WriteDataFile and
 * WritePrintFile pass it to WriteFileAtomically, where an empty error text means success and any
 * other text becomes a warning naming the path.
 */
#include "dataview/data_file.h"

#include "common/numeric.h"
#include "common/program_file_names.h"
#include "common/text_file.h"

namespace talvorin {

int DataFilePageLines(double pageLengthOption) {
    // Option 50 gives 49 lines per page; an option of 1.5 gives 0.5, which rounds half to even to
    // 0, so that file has no page breaks.
    return static_cast<int>(RoundHalfEven16(pageLengthOption - 1));
}

std::string DataFileText(const std::vector<std::string>& lines, double pageLengthOption) {
    static const std::string FormFeedLine = "\f\r\n";
    const int pageLines = DataFilePageLines(pageLengthOption);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        text += "\r\n";
        if (pageLines >= 1 && i != 0 && i % static_cast<std::size_t>(pageLines) == 0) {
            text += FormFeedLine;
        }
    }
    // This closing form feed is written even when pageLines is below 1.
    text += FormFeedLine;
    return text;
}

std::string PrintFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string DefaultDataFileName(const std::string& chartCaption) {
    const std::size_t space = chartCaption.find(' ');
    // find returns npos when there is no space, and npos is never below 8, so the first eight
    // characters are kept (substr clips a shorter caption). A space at the very start gives an
    // empty stem and the name ".DOC".
    const std::string stem = space < 8 ? chartCaption.substr(0, space) : chartCaption.substr(0, 8);
    return stem + ".DOC";
}

std::optional<Message> WriteDataFile(const std::string& path, const std::vector<std::string>& lines,
                                     double pageLengthOption) {
    const std::string error = WriteFileAtomically(path, DataFileText(lines, pageLengthOption));
    if (error.empty()) return std::nullopt;
    return Message{"The data were not saved: the file " + path + " " + error +
                       ". An earlier file of that name is left as it was.",
                   "Warning!", MessageIcon::Exclamation};
}

Message WritePrintFile(const std::string& programFolder, const std::vector<std::string>& lines) {
    const std::string path = JoinPath(programFolder, PrintFileName);
    const std::string error = WriteFileAtomically(path, PrintFileText(lines));
    if (!error.empty()) {
        return {"The text to print was not written: the file " + path + " " + error + ".",
                "Warning!", MessageIcon::Exclamation};
    }
    // Success alone carries the Information icon; HandOverPrintFile in the data window uses that
    // icon to tell a written file from a failure.
    return {"The text to print was written to " + path + ".", "Information",
            MessageIcon::Information};
}

Message NoDataToWriteMessage() {
    return {"No data to write to file.", "Information", MessageIcon::Exclamation};
}

Message NoDataToPrintMessage() {
    return {"No data to print.", "Information", MessageIcon::Exclamation};
}

Message DataClearedMessage() {
    return {"All data cleared from buffer.", "Information!", MessageIcon::Exclamation};
}

Message CourierFontMessage() {
    return {
        "You must have the COURIER NEW font installed in Windows. Please add this font "
        "through CONTROL PANEL - FONTS.",
        "Information!", MessageIcon::Exclamation};
}

}  // namespace talvorin
