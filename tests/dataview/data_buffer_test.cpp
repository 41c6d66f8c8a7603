/*
 * Checks how ReportWriter adds each report's lines to DataBuffers and how ShowReport then presents
 * them. ShowReport closes every report with an empty line. The buffer also keeps one empty slot at
 * its end, which DataBufferCount leaves out. The window text only ever holds the latest report.
 * ShowReport also gives nearly-full advice once the buffer passes 1000 lines. A buffer already
 * holding MaxBufferLines refuses every new line and sends the full-buffer message once for each
 * line it refuses.
 */
#include "dataview/data_buffer.h"

#include <gtest/gtest.h>

namespace talvorin {
namespace {

TEST(DataBuffer, ReportsAccumulateAndTheWindowShowsTheLastOne) {
    DataBuffers buffers;
    std::vector<Message> shown;
    ReportWriter out(buffers, [&](const Message& m) { shown.push_back(m); });
    out.BeginReport();
    out.Emit("first");
    ShowReport(out, false);
    out.BeginReport();
    out.Emit("second");
    const ShownReport second = ShowReport(out, false);
    // "first" and "second" each come with their closing empty line, and the final "" is the empty
    // slot.
    EXPECT_EQ(buffers.DataBuffer, (std::vector<std::string>{"first", "", "second", "", ""}));
    EXPECT_EQ(second.WindowText, "second\r\n\r\n\r\n");  // the closing line, then the empty slot
    EXPECT_FALSE(second.NearlyFull);

    // Minimised: the lines are stored, the window's text stays as it was.
    out.BeginReport();
    out.Emit("third");
    // Minimised, "third" is stored but nothing is shown or messaged; the count of 5 does not
    // include the slot.
    EXPECT_FALSE(ShowReport(out, true).Shown);
    EXPECT_EQ(buffers.DataBufferCount(), 5);
    EXPECT_TRUE(shown.empty());
}

TEST(DataBuffer, NearlyFullAdviceAbove1000LinesAndAfterClearing) {
    DataBuffers buffers;
    ReportWriter out(buffers);
    out.BeginReport();
    for (int i = 0; i < 999; ++i) out.Emit("x");
    // 999 lines plus the closing line make exactly 1000, which is not yet above the limit.
    EXPECT_FALSE(ShowReport(out, false).NearlyFull);  // 1000 with the closing line
    out.BeginReport();
    out.Emit("x");
    EXPECT_TRUE(ShowReport(out, false).NearlyFull);
    buffers.ClearDataBuffer();
    // The two lines left are the last "x" and its closing line.
    EXPECT_EQ(buffers.CurrentReportCount(), 2);  // the current report stays
    out.BeginReport();
    out.Emit("x");
    EXPECT_FALSE(ShowReport(out, false).NearlyFull);
}

TEST(DataBuffer, FullBufferRefusesEveryLineWithTheMessage) {
    DataBuffers buffers;
    // The buffer holds MaxBufferLines lines plus the empty slot, which is cleared on the next
    // line.
    buffers.DataBuffer.assign(MaxBufferLines + 1, "old");
    buffers.DataBuffer.back().clear();
    int messages = 0;
    ReportWriter out(buffers, [&](const Message& m) {
        EXPECT_EQ(m, BufferFullMessage());
        ++messages;
    });
    out.BeginReport();
    out.Emit("a");
    out.EmitBlankLine();
    // One message comes for Emit and one for EmitBlankLine; both lines are refused.
    EXPECT_EQ(messages, 2);
    EXPECT_EQ(buffers.DataBufferCount(), MaxBufferLines);
    EXPECT_EQ(buffers.CurrentReportCount(), 0);  // not even the current report holds them
    EXPECT_EQ(buffers.DataBuffer.back(), "");
    EXPECT_EQ(BufferFullMessage().title, "Warning!");
    EXPECT_EQ(BufferFullMessage().icon, MessageIcon::Critical);
}

}  // namespace
}  // namespace talvorin
