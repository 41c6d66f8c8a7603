#include "app/time_steps.h"

#include "common/calendar.h"
#include "common/numeric.h"

namespace talvorin {

namespace {

// The ten days dropped when the Gregorian calendar began: 4 October 1582 was followed by the 15th.
constexpr int ReformYear = 1582, ReformMonth = 10, LastJulianDay = 4, FirstGregorianDay = 15;

bool IsReformMonth(const EnteredMoment& m) {
    return m.Year == ReformYear && m.Month == ReformMonth;
}

void AddDay(EnteredMoment& m) {
    ++m.Day;
    if (IsReformMonth(m) && m.Day == LastJulianDay + 1) m.Day = FirstGregorianDay;
    if (m.Day > DaysInMonth(m.Month, m.Year)) {
        m.Day = 1;
        if (++m.Month > 12) {
            m.Month = 1;
            ++m.Year;
        }
    }
}

void SubDay(EnteredMoment& m) {
    --m.Day;
    if (IsReformMonth(m) && m.Day == FirstGregorianDay - 1) m.Day = LastJulianDay;
    if (m.Day < 1) {
        if (--m.Month < 1) {
            m.Month = 12;
            --m.Year;
        }
        m.Day = DaysInMonth(m.Month, m.Year);
    }
}

bool IsPm(const EnteredMoment& m) {
    return m.PmFlag;
}

// Noon and midnight are where the dial's 11 turns into 12: midnight moves the date.
void AddHour(EnteredMoment& m) {
    if (++m.Hour == 13) m.Hour = 1;
    if (m.Hour != 12) return;
    if (IsPm(m)) {
        m.PmFlag = false;
        AddDay(m);
    } else {
        m.PmFlag = true;
    }
}

void SubHour(EnteredMoment& m) {
    if (--m.Hour == 0) m.Hour = 12;
    if (m.Hour != 11) return;
    if (!IsPm(m)) {
        m.PmFlag = true;
        SubDay(m);
    } else {
        m.PmFlag = false;
    }
}

void AddMinute(EnteredMoment& m) {
    if (++m.Minute < 60) return;
    m.Minute = 0;
    AddHour(m);
}

void SubMinute(EnteredMoment& m) {
    if (--m.Minute >= 0) return;
    m.Minute = 59;
    SubHour(m);
}

}  // namespace

void ApplyTimeStep(TimeStep step, EnteredMoment& moment) {
    switch (step) {
        case TimeStep::AddDay:
            AddDay(moment);
            break;
        case TimeStep::SubDay:
            SubDay(moment);
            break;
        case TimeStep::AddHour:
            AddHour(moment);
            break;
        case TimeStep::SubHour:
            SubHour(moment);
            break;
        case TimeStep::AddMinute:
            AddMinute(moment);
            break;
        case TimeStep::SubMinute:
            SubMinute(moment);
            break;
    }
}

int RepeatCount(float optionValue) {
    // Option values are 16-bit counts: a larger one is taken as the largest, never wrapped.
    const int n = RoundHalfEven16(optionValue);
    return n < 1 ? 0 : n;
}

}  // namespace talvorin
