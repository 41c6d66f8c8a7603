// The program files a benchmark casts with: the data tables and the options of the build's program
// folder, loaded once; `error` names what could not be read.
#pragma once

#include <string>

#include "app/program_files.h"
#include "common/tables.h"
#include "dialogs/option_files.h"

namespace talvorin {

struct ProgramInputs {
    DataTables tables;
    ProgramOptions options;
    std::string error;
};

inline ProgramInputs LoadProgramInputs() {
    ProgramInputs in;
    in.error = LoadDataFiles(TALVORIN_PROGRAM_DIR, in.tables);
    if (in.error.empty()) in.error = LoadProgramOptions(TALVORIN_PROGRAM_DIR, in.options);
    return in;
}

}  // namespace talvorin
