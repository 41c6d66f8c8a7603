/*
 * Converts option n to a 16-bit whole number with RoundHalfEven16; an n outside 0..130 throws
 * std::out_of_range.
 */
#include "common/tables.h"

#include "common/numeric.h"

namespace talvorin {

int16_t ProgramOptions::Whole(int n) const {
    return RoundHalfEven16((*this)[n]);
}

}  // namespace talvorin
