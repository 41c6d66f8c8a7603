/*
 * Holds the tables and the rules an election search uses to reject moments and to score them. The
 * Conditions table maps each condition to its command-line key, its texts and a stricture number
 * or -1. The Significators table does the same for the scored bodies. The parse functions turn
 * comma lists into condition and score-term vectors, and the Text functions write those vectors
 * back in the same keys. Rejects, ScoreOf and Reasons judge one moment through MomentFacts, which
 * computes strengths and cosmodynes on first use and reuses them for later terms of the same
 * moment.
 */
#include "elect/election_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/angles.h"
#include "reports/dignities.h"
#include "reports/special_degrees.h"
#include "reports/strictures.h"

namespace talvorin {

namespace {

// RowOf and ParseConditions index this table by the Condition's numeric value, so the rows must
// stay in the enum's order. A fifth field of 0 or more is the stricture number handed to
// StrictureHolds.
const std::vector<ConditionRow> Conditions = {
    {Condition::MoonVoid, "void", "Moon void of course", "Moon not void of course", -1, false},
    {Condition::MoonVoidLilly, "void-lilly", "Moon void of course (Lilly)",
     "Moon not void of course (Lilly)", -1, false},
    {Condition::AscendantEarly, "asc-early", "Ascendant early", "Ascendant not early", 0, false},
    {Condition::AscendantLate, "asc-late", "Ascendant late", "Ascendant not late", 1, false},
    {Condition::SaturnInFirst, "saturn-1st", "Saturn in the 1st house", "Saturn not in the 1st", 2,
     false},
    {Condition::SaturnInSeventh, "saturn-7th", "Saturn in the 7th house", "Saturn not in the 7th",
     3, false},
    {Condition::SaturnRulesSeventh, "saturn-rules-7th", "Saturn rules the 7th house",
     "Saturn does not rule the 7th", 4, false},
    {Condition::MoonLate, "moon-late", "Moon in a late degree", "Moon not in a late degree", 5,
     false},
    {Condition::MoonViaCombusta, "moon-via-combusta", "Moon in the Via Combusta",
     "Moon outside the Via Combusta", 6, false},
    {Condition::AscendantViaCombusta, "asc-via-combusta", "Ascendant in the Via Combusta",
     "Ascendant outside the Via Combusta", 7, false},
    {Condition::MoonCritical, "critical-moon", "Moon in a critical degree",
     "Moon not in a critical degree", -1, false},
    {Condition::AscendantCritical, "critical-asc", "Ascendant in a critical degree",
     "Ascendant not in a critical degree", -1, false},
    {Condition::RulerRetrograde, "ruler-retrograde", "Ascendant's ruler retrograde",
     "Ascendant's ruler direct", -1, false},
    {Condition::RulerCombust, "ruler-combust", "Ascendant's ruler combust",
     "Ascendant's ruler not combust", -1, true},
    {Condition::RulerPeregrine, "ruler-peregrine", "Ascendant's ruler peregrine",
     "Ascendant's ruler not peregrine", -1, true},
    {Condition::MaleficAngular, "malefic-angular", "Mars or Saturn angular",
     "Mars and Saturn cadent or succedent", -1, false},
    {Condition::NoBeneficAngular, "benefic-angular", "No benefic angular",
     "Venus or Jupiter angular", -1, false},
};

// hasStrength and hasHarmony decide which measures ParseScoreTerms accepts for the key.
struct SignificatorRow {
    Significator who;
    std::string_view key;
    std::string_view name;
    int body;  // 0: the Ascendant's ruler, found per moment
    bool hasStrength, hasHarmony;
};

// RowOf(Significator) casts the enum to an index, so these rows must follow the enum's order. Part
// of Fortune has no harmony, and the Ascendant and Midheaven have no strength.
constexpr std::array<SignificatorRow, 11> Significators = {{
    {Significator::AscendantRuler, "asc-ruler", "Ascendant's ruler", 0, true, true},
    {Significator::Moon, "moon", "Moon", Moon, true, true},
    {Significator::Fortune, "fortune", "Part of Fortune", PartOfFortune, true, false},
    {Significator::Sun, "sun", "Sun", Sun, true, true},
    {Significator::Mercury, "mercury", "Mercury", Mercury, true, true},
    {Significator::Venus, "venus", "Venus", Venus, true, true},
    {Significator::Mars, "mars", "Mars", Mars, true, true},
    {Significator::Jupiter, "jupiter", "Jupiter", Jupiter, true, true},
    {Significator::Saturn, "saturn", "Saturn", Saturn, true, true},
    {Significator::Ascendant, "asc", "Ascendant", Ascendant, false, true},
    {Significator::Midheaven, "mc", "Midheaven", Midheaven, false, true},
}};

constexpr std::string_view HarmonyPrefix = "harmony:";

const SignificatorRow& RowOf(Significator who) {
    return Significators[static_cast<std::size_t>(who)];
}

// Returns the name of the first row holding that body number, or "?" when no row holds it.
// TermName uses it to name the Ascendant's ruler.
std::string_view PlanetName(int body) {
    for (const SignificatorRow& row : Significators)
        if (row.body == body) return row.name;
    return "?";
}

// A body of 0 stands for the Ascendant's ruler and is replaced by the ruler of this moment's
// chart.
int BodyOf(Significator who, const MomentFacts& facts) {
    const int body = RowOf(who).body;
    return body == 0 ? facts.AscendantRuler() : body;
}

bool Angular(const ChartState& chart, int body) {
    const int house = HouseNumberOf(chart, body);
    return house == 1 || house == 4 || house == 7 || house == 10;
}

bool Lists(const std::vector<int>& bodies, int body) {
    return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

// Splits at commas, trims spaces at both ends and drops empty words, so " a, ,b " gives {"a",
// "b"}. The views point into `list`, so they are valid only as long as the caller's text lives.
std::vector<std::string_view> SplitList(std::string_view list) {
    std::vector<std::string_view> words;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view word = list.substr(0, comma);
        while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        if (!word.empty()) words.push_back(word);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return words;
}

std::string WeightText(double weight) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits: 0.5 prints as "0.5", 1 as "1", and
    // 0.1234567 as "0.123457".
    std::snprintf(text, sizeof text, "%g", weight);
    return text;
}

// The first time (days, >= 0) at which an elongation growing at `rate` degrees a day reaches
// `target` (mod 360).
double DaysToReach(double elongation, double target, double rate) {
    // For example, elongation 350, target 10 and rate 12 give an arc of 20 degrees, reached after
    // about 1.67 days. A rate of 0 or less is screened out by the caller.
    return Norm360(target - elongation) / rate;
}

}  // namespace

const std::vector<ConditionRow>& ConditionTable() {
    return Conditions;
}

const ConditionRow& RowOf(Condition condition) {
    return Conditions[static_cast<std::size_t>(condition)];
}

// Chosen conditions are marked in flags, so duplicates collapse and the result follows table order
// rather than the order of the list. The first unknown word goes to *error and yields nullopt. An
// empty list yields an empty vector.
std::optional<std::vector<Condition>> ParseConditions(std::string_view list, std::string* error) {
    std::vector<bool> chosen(Conditions.size(), false);
    for (std::string_view word : SplitList(list)) {
        bool known = false;
        for (const ConditionRow& row : Conditions) {
            // One word can match several rows. "strictures" picks every stricture row, and
            // "via-combusta" picks only the Moon row; the Ascendant row is reached only by its own
            // key.
            const bool match = row.key == word || (word == "strictures" && row.stricture >= 0) ||
                               (word == "via-combusta" && row.id == Condition::MoonViaCombusta);
            if (match) chosen[static_cast<std::size_t>(row.id)] = known = true;
        }
        if (!known) {
            if (error) *error = std::string(word);
            return std::nullopt;
        }
    }
    std::vector<Condition> conditions;
    for (const ConditionRow& row : Conditions)
        if (chosen[static_cast<std::size_t>(row.id)]) conditions.push_back(row.id);
    return conditions;
}

std::string ConditionsText(const std::vector<Condition>& conditions) {
    std::string text;
    for (Condition c : conditions) {
        if (!text.empty()) text += ',';
        text += RowOf(c).key;
    }
    return text;
}

// MoonVoid comes first, then every stricture row in table order.
std::vector<Condition> DefaultConditions() {
    std::vector<Condition> conditions = {Condition::MoonVoid};
    for (const ConditionRow& row : Conditions)
        if (row.stricture >= 0) conditions.push_back(row.id);
    return conditions;
}

// Each word is "name" or "name=weight", optionally prefixed by "harmony:". Without '=' the term
// keeps ScoreTerm's own default weight. Words keep their order, and duplicates are kept. The first
// bad word goes to *error and yields nullopt.
std::optional<std::vector<ScoreTerm>> ParseScoreTerms(std::string_view list, std::string* error) {
    std::vector<ScoreTerm> terms;
    for (std::string_view word : SplitList(list)) {
        ScoreTerm term;
        std::string_view name = word.substr(0, word.find('='));
        if (name.size() < word.size()) {
            const std::string weight(word.substr(name.size() + 1));
            char* end = nullptr;
            term.weight = std::strtod(weight.c_str(), &end);
            // This rejects "moon=" (empty weight), "moon=2x" (trailing characters) and the "inf"
            // or "nan" that strtod accepts.
            if (weight.empty() || *end != '\0' || !std::isfinite(term.weight)) {
                if (error) *error = std::string(word);
                return std::nullopt;
            }
        }
        if (name.substr(0, HarmonyPrefix.size()) == HarmonyPrefix) {
            term.measure = Measure::Harmony;
            name.remove_prefix(HarmonyPrefix.size());
        }
        const auto row = std::find_if(Significators.begin(), Significators.end(),
                                      [&](const SignificatorRow& r) { return r.key == name; });
        // "harmony:fortune" fails here because Part of Fortune has no harmony, while "harmony:asc"
        // passes and plain "asc" fails.
        const bool measured =
            row != Significators.end() &&
            (term.measure == Measure::Harmony ? row->hasHarmony : row->hasStrength);
        if (!measured) {
            if (error) *error = std::string(word);
            return std::nullopt;
        }
        term.who = row->who;
        terms.push_back(term);
    }
    return terms;
}

std::string_view KeyOf(Significator who) {
    return RowOf(who).key;
}

// Writes the keys that ParseScoreTerms reads, so the text parses back. Weights pass through %g and
// may come back rounded.
std::string ScoreTermsText(const std::vector<ScoreTerm>& terms) {
    std::string text;
    for (const ScoreTerm& t : terms) {
        if (!text.empty()) text += ',';
        if (t.measure == Measure::Harmony) text += HarmonyPrefix;
        text += std::string(KeyOf(t.who)) + "=" + WeightText(t.weight);
    }
    return text;
}

std::vector<ScoreTerm> DefaultScoreTerms() {
    return {{Significator::AscendantRuler, Measure::Strength, 1.0},
            {Significator::Moon, Measure::Strength, 1.0},
            {Significator::Fortune, Measure::Strength, 0.5}};
}

// For example "Ascendant's ruler Mars strength" or "Moon harmony".
std::string TermName(const ScoreTerm& term, int ascendantRuler) {
    std::string name(RowOf(term.who).name);
    if (term.who == Significator::AscendantRuler) {
        name += ' ';
        name += PlanetName(ascendantRuler);
    }
    name += term.measure == Measure::Harmony ? " harmony" : " strength";
    return name;
}

// The domicile ruler of the sign the Ascendant's longitude falls in, worked out again on each
// call.
int MomentFacts::AscendantRuler() const {
    return DomicileRuler(SignOf(chart_.ZodiacLongitude[Ascendant]));
}

// Computed on the first call and kept in strengths_ for every later term and condition of this
// moment.
const PlanetStrengths& MomentFacts::Strengths() {
    if (!strengths_) strengths_ = ComputeStrengths(chart_, options_);
    return *strengths_;
}

const Cosmodynes& MomentFacts::CosmodyneFigures() {
    if (!cosmodynes_) cosmodynes_ = ComputeCosmodynes(chart_);
    return *cosmodynes_;
}

// Returns true when the Moon completes no conjunction, sextile, square, trine or opposition,
// within the summed moieties, with any body from Sun to Pluto before it leaves its sign. Both
// directions of each aspect are tried.
bool MoonVoidByLilly(const ChartState& chart, const ProgramOptions& options) {
    constexpr std::array<double, 5> Aspects = {0, 60, 90, 120, 180};
    const double moon = chart.ZodiacLongitude[Moon];
    const double moonRate = chart.DailyMotion[Moon];
    if (!(moonRate > 0)) return false;  // a damaged chart: nothing to judge by
    // Moon at 47.5 lies 17.5 degrees into its sign, so 12.5 degrees remain; at 12.5 degrees a day
    // that gives 1 day.
    const double daysLeft = (30.0 - std::fmod(Norm360(moon), 30.0)) / moonRate;
    for (int body = Sun; body <= Pluto; ++body) {
        const double rate = moonRate - chart.DailyMotion[body];
        // A body the Moon does not gain on is skipped. The test also skips a NaN rate.
        if (!(rate > 0)) continue;
        const double elongation = Norm360(moon - chart.ZodiacLongitude[body]);
        const double orb = Moiety(options, Moon) + Moiety(options, body);
        for (double aspect : Aspects) {
            for (double target : {aspect, 360.0 - aspect}) {
                // Arc still to go when the Moon leaves its sign: negative once perfected.
                const double arcLeft = rate * (DaysToReach(elongation, target, rate) - daysLeft);
                // For example: elongation 55, target 60, rate 12, 1 day left. The aspect is
                // reached after 5/12 day, so the arc left is 12 x (0.417 - 1) = -7, which is under
                // any orb and the Moon is not void.
                if (arcLeft < orb) return false;
            }
        }
    }
    return true;
}

// True means the moment fails the condition. Stricture rows go straight to StrictureHolds and
// never reach the switch.
bool Rejects(Condition condition, MomentFacts& facts, const ProgramOptions& options) {
    const ChartState& chart = facts.Chart();
    const ConditionRow& row = RowOf(condition);
    if (row.stricture >= 0) return StrictureHolds(row.stricture, chart);
    switch (condition) {
        case Condition::MoonVoid:
            return chart.MoonVoid;
        case Condition::MoonVoidLilly:
            return MoonVoidByLilly(chart, options);
        case Condition::MoonCritical:
            return InCriticalDegree(chart.ZodiacLongitude[Moon]);
        case Condition::AscendantCritical:
            return InCriticalDegree(chart.ZodiacLongitude[Ascendant]);
        case Condition::RulerRetrograde: {
            // RetrogradeMarks holds body 1 at index 0. A ruler of 0 wraps to a huge index and
            // fails the bounds test, so it counts as not retrograde.
            const auto index = static_cast<std::size_t>(facts.AscendantRuler() - 1);
            return index < chart.RetrogradeMarks.size() && chart.RetrogradeMarks[index] == 'R';
        }
        case Condition::RulerCombust:
            return Lists(facts.Strengths().Combust, facts.AscendantRuler());
        case Condition::RulerPeregrine:
            return Lists(facts.Strengths().Peregrine, facts.AscendantRuler());
        case Condition::MaleficAngular:
            return Angular(chart, Mars) || Angular(chart, Saturn);
        case Condition::NoBeneficAngular:
            return !Angular(chart, Venus) && !Angular(chart, Jupiter);
        default:
            return false;
    }
}

// A harmony term reads the body's BodyHarDisc. Part of Fortune has its own strength field; every
// other body indexes Strength by its body number.
double TermValue(const ScoreTerm& term, MomentFacts& facts) {
    if (term.measure == Measure::Harmony)
        return facts.CosmodyneFigures().BodyHarDisc(BodyOf(term.who, facts));
    if (term.who == Significator::Fortune) return facts.Strengths().FortuneStrength;
    return facts.Strengths().Strength[static_cast<std::size_t>(BodyOf(term.who, facts))];
}

// The weighted sum of the terms; an empty term list scores 0.
double ScoreOf(const std::vector<ScoreTerm>& terms, MomentFacts& facts) {
    double score = 0;
    for (const ScoreTerm& term : terms) score += term.weight * TermValue(term, facts);
    return score;
}

std::vector<std::string> Reasons(const std::vector<Condition>& held,
                                 const std::vector<ScoreTerm>& terms, MomentFacts& facts,
                                 std::size_t termCount) {
    std::vector<std::string> reasons;
    // Every stricture chosen reads as one reason.
    const auto strictures = std::count_if(held.begin(), held.end(),
                                          [](Condition c) { return RowOf(c).stricture >= 0; });
    // This fires only when the number of stricture conditions in `held` equals StrictureCount.
    if (strictures == StrictureCount) reasons.emplace_back("no stricture");
    for (Condition c : held) {
        if (strictures != StrictureCount || RowOf(c).stricture < 0)
            reasons.emplace_back(RowOf(c).heldText);
    }
    struct Weighed {
        double value;
        std::string text;
    };
    std::vector<Weighed> weighed;
    for (const ScoreTerm& term : terms) {
        const double value = TermValue(term, facts);
        char figures[64];
        // A weight of exactly 1 leaves out the multiplier, giving "Moon strength +3.5" but "Part
        // of Fortune strength +4 x 0.5".
        if (term.weight == 1.0)
            std::snprintf(figures, sizeof figures, " %+g", value);
        else
            std::snprintf(figures, sizeof figures, " %+g x %g", value, term.weight);
        weighed.push_back({term.weight * value, TermName(term, facts.AscendantRuler()) + figures});
    }
    // Terms are sorted by the size of their weighted share, largest first. The sort is stable, so
    // ties keep term order. For example, +3 at weight 1 comes before -5 at weight 0.5, whose share
    // is -2.5.
    std::stable_sort(weighed.begin(), weighed.end(), [](const Weighed& a, const Weighed& b) {
        return std::fabs(a.value) > std::fabs(b.value);
    });
    // At most termCount term lines follow the condition lines; a termCount of 0 adds none.
    for (std::size_t i = 0; i < weighed.size() && i < termCount; ++i)
        reasons.push_back(weighed[i].text);
    return reasons;
}

}  // namespace talvorin
