/*
 * Scans every moment of the query's span on worker threads, each writing its own slice of one
 * score vector, then joins passing neighbours into runs, ranks the runs by their best scanned
 * score and refines only the top ones. The scan reads interpolated casts; window edges, the best
 * moment's score and its reasons come from exact casts. Cancellation is read through the shared
 * SearchControl between chunks of moments and before each refinement, and a cancelled scan yields
 * no windows.
 */
#include "elect/election_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace talvorin {

namespace {

// Marks a moment that a condition rejected; RunsOf splits runs at this value, so it has to stay
// apart from any score ScoreOf returns.
constexpr double Rejected = -std::numeric_limits<double>::infinity();

// The query's conditions with those read from the strengths last: a rejected moment then never
// computes them.
std::vector<Condition> CheapestFirst(std::vector<Condition> conditions) {
    // stable_partition keeps table order inside each group, so only the strength-reading
    // conditions move, and they move to the end.
    std::stable_partition(conditions.begin(), conditions.end(),
                          [](Condition c) { return !RowOf(c).needsStrengths; });
    return conditions;
}

bool Passes(const std::vector<Condition>& conditions, MomentFacts& facts,
            const ProgramOptions& options) {
    for (Condition c : conditions)
        if (Rejects(c, facts, options)) return false;
    return true;
}

// Scores of moments first..last - 1; Rejected where a condition rejects.
void ScanMoments(const ElectionQuery& query, const std::vector<Condition>& conditions,
                 const SearchSite& site, long long first, long long last,
                 std::vector<double>& scores, SearchControl& control) {
    // Each worker anchors its caster at query.From, not at its own first moment, so the
    // interpolation anchors, and with them every score, are the same however the span is split
    // among threads.
    MomentCaster caster(site, query.From);
    const LocalSeconds step = query.StepMinutes * 60LL;
    constexpr long long ReportEvery = 256;
    for (long long i = first; i < last; ++i) {
        // Cancel is polled and progress added every 256 moments, and the tail after the loop adds
        // the rest: for 600 moments, 256 at i = 256, 256 at i = 512, then 600 % 256 = 88. A
        // cancelled worker returns without adding its tail.
        if ((i - first) % ReportEvery == 0) {
            if (control.Cancel.load(std::memory_order_relaxed)) return;
            if (i != first) control.Done.fetch_add(ReportEvery, std::memory_order_relaxed);
        }
        MomentFacts facts(caster.CastInterpolated(query.From + i * step), site.Options);
        // Workers write only indices in their own [first, last), and the slices do not overlap, so
        // the shared vector needs no lock.
        scores[static_cast<std::size_t>(i)] =
            Passes(conditions, facts, site.Options) ? ScoreOf(query.Score, facts) : Rejected;
    }
    control.Done.fetch_add(
        (last - first) % ReportEvery == 0 ? ReportEvery : (last - first) % ReportEvery,
        std::memory_order_relaxed);
}

// A maximal stretch of consecutive passing moments with the index of its highest scan score; the
// strict comparison keeps the first of equal scores.
struct Run {
    long long first, last;  // moment indices, inclusive
    long long best;
};

std::vector<Run> RunsOf(const std::vector<double>& scores) {
    std::vector<Run> runs;
    const auto n = static_cast<long long>(scores.size());
    for (long long i = 0; i < n;) {
        if (scores[static_cast<std::size_t>(i)] == Rejected) {
            ++i;
            continue;
        }
        Run run{i, i, i};
        // Extends the run while the next moment passed: scores 1, -inf, 2, 5, 5, -inf give runs
        // {0,0,0} and {2,4,3}.
        while (run.last + 1 < n && scores[static_cast<std::size_t>(run.last + 1)] != Rejected) {
            ++run.last;
            if (scores[static_cast<std::size_t>(run.last)] >
                scores[static_cast<std::size_t>(run.best)])
                run.best = run.last;
        }
        runs.push_back(run);
        i = run.last + 1;
    }
    return runs;
}

// The first second in (failing, passing] at which the conditions hold, or in (passing, failing]
// at which they fail: bisection on exact casts.
LocalSeconds FirstSecondOfChange(const ElectionQuery& query, MomentCaster& caster,
                                 const ProgramOptions& options, LocalSeconds before,
                                 LocalSeconds after, bool passesAfter) {
    // Expects the state at before to differ from passesAfter and the state at after to equal it;
    // each step halves the gap and keeps that, so after ends as the first second of the new state.
    // A 300-second gap takes nine exact casts.
    while (after - before > 1) {
        const LocalSeconds mid = before + (after - before) / 2;
        if (PassesExactly(query, caster, mid, options) == passesAfter)
            after = mid;
        else
            before = mid;
    }
    return after;
}

ElectionWindow Refine(const ElectionQuery& query, MomentCaster& caster,
                      const ProgramOptions& options, const Run& run, long long momentCount) {
    const LocalSeconds step = query.StepMinutes * 60LL;
    auto at = [&](long long i) { return query.From + i * step; };
    ElectionWindow w;
    // A run beginning at moment 0 opens at From, as nothing before the span is searched; otherwise
    // its start lies after the preceding, rejected moment.
    w.Start = run.first == 0 ? query.From
                             : FirstSecondOfChange(query, caster, options, at(run.first - 1),
                                                   at(run.first), true);
    // After the last moment the span itself ends the window, unless the conditions fail first.
    const bool lastMoment = run.last + 1 == momentCount;
    // For a run reaching the last moment the probe is the span's final second, To - 1; if that is
    // the last moment itself or passes exactly, the window runs to To, else the first failing
    // second is sought.
    const LocalSeconds outside = lastMoment ? query.To - 1 : at(run.last + 1);
    w.End =
        lastMoment && (outside <= at(run.last) || PassesExactly(query, caster, outside, options))
            ? query.To
            : FirstSecondOfChange(query, caster, options, at(run.last), outside, false);
    // Best is the scan's best moment, but Score comes from an exact cast, so it can differ a
    // little from the scanned score the runs were ranked by.
    w.Best = at(run.best);
    MomentFacts facts(caster.CastExact(w.Best), options);
    w.Score = ScoreOf(query.Score, facts);
    w.Why = Reasons(query.Reject, query.Score, facts);
    return w;
}

// Higher score first, then earlier start, so equal scores get one fixed order.
bool BetterWindow(const ElectionWindow& a, const ElectionWindow& b) {
    if (a.Score != b.Score) return a.Score > b.Score;
    return a.Start < b.Start;
}

}  // namespace

std::string CheckQuery(const ElectionQuery& query) {
    if (query.StepMinutes < 1 || query.StepMinutes > MaxStepMinutes)
        return "the step is 1 to 60 minutes";
    if (query.To <= query.From) return "the span ends before it begins";
    // With 5-minute steps the limit of 10,000,000 moments is about 95 years of span.
    if ((query.To - query.From) / (query.StepMinutes * 60LL) > MaxSearchMoments)
        return "the span holds more than 10,000,000 steps";
    if (query.Top < 1 || query.Top > MaxTopWindows) return "the number of windows is 1 to 100000";
    if (query.Threads < 0) return "the number of threads is 0 (one per core) or more";
    return {};
}

bool PassesExactly(const ElectionQuery& query, MomentCaster& caster, LocalSeconds moment,
                   const ProgramOptions& options) {
    MomentFacts facts(caster.CastExact(moment), options);
    return Passes(query.Reject, facts, options);
}

SearchResult SearchElections(const ElectionQuery& query, const ProgramOptions& options,
                             const DataTables& tables, SearchControl& control) {
    SearchResult result;
    // An invalid query returns an empty result with Moments 0; CheckQuery gives the reason.
    if (!CheckQuery(query).empty()) return result;
    const LocalSeconds step = query.StepMinutes * 60LL;
    // Ceiling division: a 3600-second span at 300-second steps gives 12 moments, a 3601-second
    // span 13, the last at From + 3600, still before To.
    const long long n = (query.To - query.From + step - 1) / step;
    result.Moments = n;
    control.Total = n;
    control.Done = 0;

    const SearchSite site{query.Place, query.HouseSystemCode, options, tables};
    const std::vector<Condition> conditions = CheapestFirst(query.Reject);
    std::vector<double> scores(static_cast<std::size_t>(n), Rejected);

    int threads = query.Threads > 0
                      ? query.Threads
                      : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // At most one thread per 64 moments: with 8 cores, 100 moments get 1 thread and 1000 moments
    // get min(8, 15) = 8.
    threads = static_cast<int>(std::min<long long>(threads, std::max(1LL, n / 64)));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The integer split covers [0, n) with no gap or overlap: n = 10 over 3 threads gives 0-3,
        // 3-6 and 6-10.
        const long long first = n * t / threads, last = n * (t + 1) / threads;
        // The lambda holds query, conditions, site, scores and control by reference, which holds
        // because every thread is joined before they go out of scope.
        workers.emplace_back([&, first, last] {
            ScanMoments(query, conditions, site, first, last, scores, control);
        });
    }
    for (std::thread& w : workers) w.join();
    // A cancelled scan leaves scores partly filled, so no runs are built from it.
    if (control.Cancel) {
        result.Cancelled = true;
        return result;
    }

    const std::vector<Run> runs = RunsOf(scores);
    result.WindowCount = static_cast<long long>(runs.size());
    for (const Run& r : runs) result.Passed += r.last - r.first + 1;

    // Rank by the scan's scores, then refine only what is shown.
    std::vector<std::size_t> order(runs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Runs are ranked by the scanned score at their best moment, ties to the earlier run, so the
    // kept set does not vary between runs of the search.
    auto scoreOf = [&](std::size_t i) { return scores[static_cast<std::size_t>(runs[i].best)]; };
    const std::size_t keep = std::min(order.size(), static_cast<std::size_t>(query.Top));
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(keep), order.end(),
                      [&](std::size_t a, std::size_t b) {
                          if (scoreOf(a) != scoreOf(b)) return scoreOf(a) > scoreOf(b);
                          return a < b;
                      });
    // Refinement runs on this thread with its own caster, anchored at From like the workers'.
    MomentCaster caster(site, query.From);
    for (std::size_t k = 0; k < keep; ++k) {
        if (control.Cancel) {
            result.Cancelled = true;
            break;
        }
        result.Windows.push_back(Refine(query, caster, options, runs[order[k]], n));
    }
    // Exact scores can reorder the kept windows, so they are sorted again by BetterWindow.
    std::stable_sort(result.Windows.begin(), result.Windows.end(), BetterWindow);
    return result;
}

}  // namespace talvorin
