// The report lines: DataBuffer (everything written since start-up or the last "Clear all data")
// and CurrentReport (the latest report only), and the operations the reports write through.
// Each list has one slot more than its count: after every append the slot at index count holds
// the empty string; every walk over a list visits indices 0 to count inclusive.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/message.h"

namespace talvorin {

inline constexpr int MaxBufferLines = 32767;  // the 16-bit line count

struct DataBuffers {
    std::vector<std::string> DataBuffer{std::string()};     // count + 1 slots
    std::vector<std::string> CurrentReport{std::string()};  // count + 1 slots

    int DataBufferCount() const { return static_cast<int>(DataBuffer.size()) - 1; }
    int CurrentReportCount() const { return static_cast<int>(CurrentReport.size()) - 1; }
    void ClearDataBuffer() { DataBuffer.assign(1, std::string()); }
};

Message BufferFullMessage();

// What a report section writes through: ReportLine is the line under construction; EmitLine
// appends it to both lists. A message that the user must see (the buffer is full) goes to
// `show`, which the window connects to its message boxes and the command line to stderr.
class ReportWriter {
  public:
    explicit ReportWriter(DataBuffers& buffers, std::function<void(const Message&)> show = {});

    std::string ReportLine;

    // Empties CurrentReport (the window, when there is one, is touched by its owner).
    void BeginReport();
    void EmitLine();
    void EmitBlankLine();
    // Shorthand: ReportLine = text; EmitLine().
    void Emit(std::string text);

    DataBuffers& Buffers() { return buffers_; }

  private:
    DataBuffers& buffers_;
    std::function<void(const Message&)> show_;
};

}  // namespace talvorin

namespace talvorin {

// ShowReport after the window has been touched: unless the window is minimised or DataBuffer is
// empty, emits the closing empty line and builds the window's text (lines 0 to
// CurrentReportCount, each followed by CR LF); NearlyFull asks for the advice at more than 1000
// buffered lines.
struct ShownReport {
    bool Shown = false;
    std::string WindowText;
    bool NearlyFull = false;
};
ShownReport ShowReport(ReportWriter& out, bool windowMinimised);

Message NearlyFullMessage();

}  // namespace talvorin
