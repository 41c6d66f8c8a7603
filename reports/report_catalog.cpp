/*
 * Keeps one static table that ties each report kind to its command name and its ordered list of
 * section functions. The lookups walk that table from the start. WriteReport opens the report on
 * the writer, then calls each step of the chosen row in turn, passing every step the same input
 * and writer.
 */
#include "reports/report_catalog.h"

#include "cosmodynes/cosmodynes_report.h"
#include "reports/almuten_sections.h"
#include "reports/basics_sections.h"
#include "reports/report_frame.h"
#include "reports/strictures.h"

namespace talvorin {

void BlankLineStep(const ReportInput&, ReportWriter& out) {
    out.EmitBlankLine();
}

const std::vector<ReportDefinition>& ReportCatalog() {
    // The table is built once, on the first call, as a function-local static, so the returned
    // reference stays valid for the rest of the run. Basics and Almutens insert BlankLineStep
    // between sections to part them with an empty line.
    static const std::vector<ReportDefinition> catalog = {
        {ReportKind::Basics,
         "basics",
         {WriteReportHeader, WriteStrictures, WriteStrengthsSection, BlankLineStep,
          WriteNodesPartsAndMoon, BlankLineStep, WriteCriticalDegreesAndStrip}},
        {ReportKind::Almutens,
         "almutens",
         {WriteReportHeader, WriteAlmutensAndDispositors, BlankLineStep, WriteAntiscions}},
        {ReportKind::OtherDegrees, "other", {WriteReportHeader, WriteOtherDegrees}},
        {ReportKind::Cosmodynes, "cosmodynes", {WriteReportHeader, ShowCosmodynes}},
    };
    return catalog;
}

const ReportDefinition* FindReport(std::string_view commandName) {
    for (const ReportDefinition& r : ReportCatalog())
        if (r.CommandName == commandName) return &r;
    // An unknown command name returns null, so callers must check the result before using it.
    return nullptr;
}

const ReportDefinition& ReportFor(ReportKind kind) {
    for (const ReportDefinition& r : ReportCatalog())
        if (r.Kind == kind) return r;
    // A kind with no row falls back to the first row, Basics, instead of failing.
    return ReportCatalog().front();
}

void WriteReport(ReportKind kind, const ReportInput& in, ReportWriter& out) {
    out.BeginReport();
    for (ReportSection step : ReportFor(kind).Steps) step(in, out);
}

}  // namespace talvorin
