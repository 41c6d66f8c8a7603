// The files the data window writes: a saved data file (*.DOC, the whole buffer with a form-feed
// line after every page) and PRNTFILE.XXX (the lines handed to the text-printing window), and
// the messages of the save and print commands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "common/tables.h"

namespace talvorin {

inline constexpr const char* DataFileFilter = "Data Files (*.DOC)";
inline constexpr const char* DataFileExtension = "doc";

// Lines per page of a saved data file from the page length P (option 50): P - 1, halves to
// even. Below 1 there are no page breaks, only the closing form feed.
int DataFilePageLines(double pageLengthOption);

// The bytes of a data file for `lines` (count + 1 slots, the empty last slot included): every
// line followed by CR LF; after line i (i > 0, i a multiple of the page lines) a line holding a
// form feed; one more form-feed line at the end.
std::string DataFileText(const std::vector<std::string>& lines, double pageLengthOption);

// The bytes of PRNTFILE.XXX: every line followed by CR LF, no form feeds.
std::string PrintFileText(const std::vector<std::string>& lines);

// The name the save dialog offers for a chart caption: the characters before the first space
// when that space is one of the first eight characters, else the first eight characters; then
// ".DOC" ("Now" gives "Now.DOC", "Wedding - election chart" gives "Wedding.DOC").
std::string DefaultDataFileName(const std::string& chartCaption);

// Writes the data file through a temporary file and a rename, so a failure leaves any earlier
// file of that name whole. Returns the failure message naming the file and the reason.
std::optional<Message> WriteDataFile(const std::string& path, const std::vector<std::string>& lines,
                                     double pageLengthOption);

// Writes PRNTFILE.XXX in the program folder. Returns the message to show: where the file is,
// or why it could not be written.
Message WritePrintFile(const std::string& programFolder, const std::vector<std::string>& lines);

Message NoDataToWriteMessage();
Message NoDataToPrintMessage();
Message DataClearedMessage();
Message CourierFontMessage();

}  // namespace talvorin
