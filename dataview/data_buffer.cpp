/*
 * Adds each report line both to DataBuffer and to CurrentReport, keeping the empty trailing slot
 * of each, and turns CurrentReport into the text of the window. EmitLine fills the trailing slot
 * and opens a new one in both lists, so the two counts grow together.
 */
#include "dataview/data_buffer.h"

#include <new>
#include <utility>

namespace talvorin {

Message BufferFullMessage() {
    return {
        "Buffer cannot hold any more data. Please print and/or clear data buffer before "
        "displaying any more data. This message may appear up to 35 times depending on how "
        "full the buffer is and how much the program wants to write to it.",
        "Warning!", MessageIcon::Critical};
}

ReportWriter::ReportWriter(DataBuffers& buffers, std::function<void(const Message&)> show)
    : buffers_(buffers), show_(std::move(show)) {}

void ReportWriter::BeginReport() {
    // CurrentReport drops to a single empty slot (count 0), while DataBuffer keeps every earlier
    // line.
    buffers_.CurrentReport.assign(1, std::string());
}

void ReportWriter::EmitLine() {
    bool stored = false;
    // Only DataBuffer is checked against the cap; once it is reached, each further line is dropped
    // and shows the message again.
    if (buffers_.DataBufferCount() < MaxBufferLines) {
        try {
            // Both reserves happen before anything is written, so running out of memory there
            // leaves both lists as they were.
            buffers_.DataBuffer.reserve(buffers_.DataBuffer.size() + 1);
            buffers_.CurrentReport.reserve(buffers_.CurrentReport.size() + 1);
            buffers_.DataBuffer.back() = ReportLine;
            buffers_.DataBuffer.emplace_back();
            buffers_.CurrentReport.back() = ReportLine;
            buffers_.CurrentReport.emplace_back();
            stored = true;
        } catch (const std::bad_alloc&) {
            stored = false;
        }
    }
    // With no `show` connected, a dropped line is lost without notice.
    if (!stored && show_) show_(BufferFullMessage());
}

void ReportWriter::EmitBlankLine() {
    ReportLine.clear();
    EmitLine();
}

void ReportWriter::Emit(std::string text) {
    ReportLine = std::move(text);
    EmitLine();
}

}  // namespace talvorin

namespace talvorin {

ShownReport ShowReport(ReportWriter& out, bool windowMinimised) {
    ShownReport shown;
    // Nothing is emitted in this case, so no closing line is added.
    if (windowMinimised || out.Buffers().DataBufferCount() == 0) return shown;
    // The closing empty line goes into both lists before the text is built; the walk to count
    // inclusive then adds the new empty trailing slot as well.
    out.EmitBlankLine();
    const DataBuffers& b = out.Buffers();
    for (int i = 0; i <= b.CurrentReportCount(); ++i) {
        shown.WindowText += b.CurrentReport[static_cast<std::size_t>(i)];
        shown.WindowText += "\r\n";
    }
    shown.Shown = true;
    shown.NearlyFull = b.DataBufferCount() > 1000;
    return shown;
}

Message NearlyFullMessage() {
    return {
        "The data buffer is nearly full. Please consider clearing the data buffer by clicking "
        "on the 'Clear all data' menu item.",
        "Warning!", MessageIcon::Information};
}

}  // namespace talvorin
