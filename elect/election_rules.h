// What an election search asks of a moment: the conditions that reject it, each selectable, and
// the terms of its score. Both read the chart through the report code (strictures, strengths,
// dignities, critical degrees) and the cosmodynes, so a moment is judged as its Basics report and
// its cosmodynes report would judge it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tables.h"
#include "cosmodynes/cosmodynes.h"
#include "engine/chart_state.h"
#include "reports/strengths.h"

namespace talvorin {

enum class Condition {
    MoonVoid,       // the Basics report's sign-bound rule (ChartState::MoonVoid)
    MoonVoidLilly,  // no aspect perfecting before the Moon leaves its sign
    AscendantEarly,
    AscendantLate,
    SaturnInFirst,
    SaturnInSeventh,
    SaturnRulesSeventh,
    MoonLate,
    MoonViaCombusta,
    AscendantViaCombusta,
    MoonCritical,
    AscendantCritical,
    RulerRetrograde,
    RulerCombust,
    RulerPeregrine,
    MaleficAngular,
    NoBeneficAngular,
};

struct ConditionRow {
    Condition id;
    std::string_view key;       // the name on the command line and in the settings
    std::string_view rejects;   // what rejects a moment, as the window lists it
    std::string_view heldText;  // what held in a window that passed it
    int stricture;              // index of the report's stricture, -1 for none
    bool needsStrengths;        // read from the planets' strengths (tested last)
};

const std::vector<ConditionRow>& ConditionTable();
const ConditionRow& RowOf(Condition condition);

// "void,strictures,critical-moon": keys of the table, "strictures" for the eight strictures and
// "via-combusta" for the Moon's. Each condition is taken once, in table order. nullopt and the
// refused word in `error` for an unknown key.
std::optional<std::vector<Condition>> ParseConditions(std::string_view list, std::string* error);
std::string ConditionsText(const std::vector<Condition>& conditions);
// The defaults: the Moon void of course by the report's rule and every stricture.
std::vector<Condition> DefaultConditions();

// A score term: a significator's strength (the Basics report's score) or its cosmodynes harmony
// (harmony minus discord), times a weight.
enum class Significator {
    AscendantRuler,
    Moon,
    Fortune,
    Sun,
    Mercury,
    Venus,
    Mars,
    Jupiter,
    Saturn,
    Ascendant,
    Midheaven
};
enum class Measure { Strength, Harmony };

struct ScoreTerm {
    Significator who = Significator::Moon;
    Measure measure = Measure::Strength;
    double weight = 1.0;

    bool operator==(const ScoreTerm&) const = default;
};

// "asc-ruler=2,moon,harmony:jupiter=0.5": significators by key ("asc-ruler", "moon", "fortune",
// "sun" ... "saturn"; "harmony:" before a cosmodynes body, the angles "asc" and "mc" among them),
// each with an optional weight (default 1). nullopt and the refused word in `error` otherwise.
std::optional<std::vector<ScoreTerm>> ParseScoreTerms(std::string_view list, std::string* error);
std::string ScoreTermsText(const std::vector<ScoreTerm>& terms);
// The defaults (README): the Ascendant's ruler 1, the Moon 1, the Part of Fortune 0.5.
std::vector<ScoreTerm> DefaultScoreTerms();
std::string_view KeyOf(Significator who);
// The term's name as a window's reasons show it ("Moon strength", "Venus harmony").
std::string TermName(const ScoreTerm& term, int ascendantRuler);

// One moment's chart with what the rules read from it, computed on first use.
class MomentFacts {
  public:
    MomentFacts(const ChartState& chart, const ProgramOptions& options)
        : chart_(chart), options_(options) {}

    const ChartState& Chart() const { return chart_; }
    int AscendantRuler() const;
    const PlanetStrengths& Strengths();
    const Cosmodynes& CosmodyneFigures();

  private:
    const ChartState& chart_;
    const ProgramOptions& options_;
    std::optional<PlanetStrengths> strengths_;
    std::optional<Cosmodynes> cosmodynes_;
};

bool Rejects(Condition condition, MomentFacts& facts, const ProgramOptions& options);

// Lilly's void of course: the Moon, at its daily motion, perfects no conjunction, sextile, square,
// trine or opposition with the Sun to Pluto before it leaves its sign, nor is it then still
// applying within the sum of the two moieties (options 34-43) to one.
bool MoonVoidByLilly(const ChartState& chart, const ProgramOptions& options);

// The value of one term (before its weight) and the weighted sum of all.
double TermValue(const ScoreTerm& term, MomentFacts& facts);
double ScoreOf(const std::vector<ScoreTerm>& terms, MomentFacts& facts);

// A window's reasons: what held, then the largest weighted terms (at most `termCount`).
std::vector<std::string> Reasons(const std::vector<Condition>& held,
                                 const std::vector<ScoreTerm>& terms, MomentFacts& facts,
                                 std::size_t termCount = 3);

}  // namespace talvorin
