// The election search: every moment of [From, To) at a step of whole minutes is cast, rejected by
// the chosen conditions or scored; passing neighbours join into windows whose edges are refined
// to the second; the windows are ranked by their best moment's score. The span is shared among
// worker threads; the result does not depend on how many.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "elect/election_rules.h"
#include "elect/election_time.h"
#include "elect/moment_caster.h"

namespace talvorin {

struct ElectionQuery {
    LocalSeconds From = 0, To = 0;
    int StepMinutes = 5;  // 1..60
    EnteredMoment Place;
    char HouseSystemCode = LetterOf(DefaultHouseSystem);
    std::vector<Condition> Reject = DefaultConditions();
    std::vector<ScoreTerm> Score = DefaultScoreTerms();
    int Threads = 0;  // 0: one per core
    int Top = 20;     // windows refined, explained and returned
};

inline constexpr int MaxStepMinutes = 60;
inline constexpr long long MaxSearchMoments = 10'000'000;  // 19 years at one minute
inline constexpr int MaxTopWindows = 100000;

// What is wrong with a query (for the user), or an empty text.
std::string CheckQuery(const ElectionQuery& query);

struct ElectionWindow {
    LocalSeconds Start = 0, End = 0;  // the conditions hold from Start up to, not including, End
    LocalSeconds Best = 0;
    double Score = 0;
    std::vector<std::string> Why;
};

// Shared with the caller while a search runs: progress to read, cancel to set.
struct SearchControl {
    std::atomic<bool> Cancel{false};
    std::atomic<long long> Done{0};
    std::atomic<long long> Total{0};
};

struct SearchResult {
    std::vector<ElectionWindow> Windows;  // best score first, at most Top
    long long Moments = 0, Passed = 0, WindowCount = 0;
    bool Cancelled = false;
};

SearchResult SearchElections(const ElectionQuery& query, const ProgramOptions& options,
                             const DataTables& tables, SearchControl& control);

// The moment passes every rejecting condition of the query (an exact cast).
bool PassesExactly(const ElectionQuery& query, MomentCaster& caster, LocalSeconds moment,
                   const ProgramOptions& options);

}  // namespace talvorin
