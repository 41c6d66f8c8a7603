/*
 * Scores each traditional planet, and the Part of Fortune separately, with fixed points summed by
 * one Scorer per call. Run applies its stages in a set order: the dignity rows (which mark
 * HasDignity), the Fortune score, debilities (which read those marks to find peregrine planets),
 * receptions, via combusta, distance from the Sun, besiegement and partile aspects. The
 * constructor caches every body's sign and settles day or night from the Sun's house before any
 * stage runs. The stages add to the Strength array and fill the lists the report prints. The free
 * functions at the end are shared with the report writer.
 */
#include "reports/strengths.h"

#include <cmath>
#include <string_view>

#include "common/aspect_table.h"
#include "common/numeric.h"
#include "reports/dignities.h"
#include "reports/report_names.h"
#include "reports/special_degrees.h"

namespace talvorin {

namespace {

// Below this absolute daily motion ClassifySpeed calls a planet stationary, before it compares the
// motion with the mean.
constexpr double StationaryMotion = 1.0 / 120;  // half a minute of arc a day
constexpr double CazimiDistance = 0.28333;      // 17 minutes of arc
constexpr double SunBeamsDistance = 17.0;
// Via combusta includes 195 and excludes 225.
constexpr double ViaCombustaFrom = 195.0, ViaCombustaTo = 225.0;

// Points a house earns, by house number 1..12.
constexpr std::array<int, 13> HousePoints = {0, 5, 3, 1, 4, 3, -2, 4, -2, 2, 5, 4, -5};

// The dignity columns of the table and what a planet earns in its own.
enum Column { SignColumn, ExaltationColumn, TriplicityColumn, TermColumn, FaceColumn };
// Indexed by Column, so the sign earns 5, falling to 1 for the face.
constexpr std::array<int, 5> ColumnScore = {5, 4, 3, 2, 1};

// The moieties' options, by body 1..10.
constexpr std::array<OptionName, 11> MoietyOption = {
    OptionName::MoietySun,    OptionName::MoietySun,    OptionName::MoietyMercury,
    OptionName::MoietyVenus,  OptionName::MoietyMars,   OptionName::MoietyJupiter,
    OptionName::MoietySaturn, OptionName::MoietyUranus, OptionName::MoietyNeptune,
    OptionName::MoietyPluto,  OptionName::MoietyMoon};

// What a partile aspect to a body is worth to the other body.
struct PartileScore {
    Aspect aspect;
    int partner;
    int score;
};
// Looked up by the aspect found and the partner j, and the score goes to body i. So Venus conjunct
// the Sun adds 5 to the Sun, and a square from Mars takes 3 from whichever body Mars squares.
constexpr std::array<PartileScore, 14> PartileScores = {{
    {Aspect::Conjunction, Venus, 5},
    {Aspect::Conjunction, Jupiter, 5},
    {Aspect::Conjunction, NorthNode, 4},
    {Aspect::Conjunction, Mars, -5},
    {Aspect::Conjunction, Saturn, -5},
    {Aspect::Conjunction, SouthNode, -4},
    {Aspect::Sextile, Venus, 3},
    {Aspect::Sextile, Jupiter, 3},
    {Aspect::Trine, Venus, 4},
    {Aspect::Trine, Jupiter, 4},
    {Aspect::Square, Mars, -3},
    {Aspect::Square, Saturn, -3},
    {Aspect::Opposition, Mars, -4},
    {Aspect::Opposition, Saturn, -4},
}};

// The Part of Fortune's distances to other bodies: a score when the (unreduced) distance lies
// strictly between the two ends.
struct FortuneDistance {
    int body;
    double above, below;
    int score;
};
// Each row is tested on its own. The Sun rows make two bands: above -1 and below 8, so a distance
// of 0 counts, and beyond 17. A distance from 8 to 17 scores nothing from the Sun.
constexpr std::array<FortuneDistance, 16> FortuneDistances = {{
    {Sun, -1, 8, -5},
    {SouthNode, 0, 1.01, -3},
    {Mars, 0, 3.75, -5},
    {Saturn, 0, 5, -5},
    {Mars, 176.25, 183.75, -4},
    {Saturn, 175, 185, -4},
    {Mars, 86.25, 93.75, -3},
    {Saturn, 85, 95, -3},
    {Sun, 17, 1e9, 5},
    {NorthNode, 0, 1.01, 3},
    {Venus, 0, 4, 5},
    {Jupiter, 0, 6, 5},
    {Venus, 116, 124, 4},
    {Jupiter, 114, 126, 4},
    {Venus, 56, 64, 2},
    {Jupiter, 54, 66, 2},
}};

// The Part of Fortune's score by sign, Aries first (Aquarius gains 2 besides, below).
constexpr std::array<int, 13> FortuneSignPoints = {0, -5, 5, 3, 4, 4, 0, 4, -5, 4, -5, -5, 5};
// The Mercury range includes 157 and excludes 168.
constexpr double FortuneMercuryFrom = 157, FortuneMercuryTo = 168;  // +2 like Aquarius
// These match the Algol, Regulus and Spica values of FixedStars, so the Fortune score and the star
// list agree.
constexpr double AlgolLongitude = 56.03;
constexpr double RegulusFrom = 148.7, RegulusTo = 150.7, SpicaFrom = 202.7, SpicaTo = 204.7;

// Open at both ends.
bool Between(double x, double above, double below) {
    return x > above && x < below;
}

// The cusp that opens house h (1..12) in the cusp array that starts at the 10th.
double CuspOfHouse(const CuspArray& cusps, int house) {
    return cusps[static_cast<std::size_t>((house + 2) % 12 + 1)];
}

// The points of a body's house, moved on by one house when `fiveDegreeRule` is set and the next
// cusp lies 5 degrees or less ahead.
int HousePointsOf(const ChartState& chart, int body, bool fiveDegreeRule) {
    // When the next cusp lies 5 degrees or less ahead, counted across 0 Aries, the body scores as
    // if it were in the next house. For example, a body at 358 with the next cusp at 2 gives 2 -
    // 358 + 360 = 4, so it moves on.
    int house = HouseNumberOf(chart, body);
    // A body whose field holds no house earns nothing.
    if (house < 1 || house > 12) return 0;
    if (fiveDegreeRule) {
        double ahead =
            CuspOfHouse(chart.ComputedCusps, house % 12 + 1) - chart.ZodiacLongitude[body];
        if (ahead < 0) ahead += 360;
        if (ahead <= 5) house = house % 12 + 1;
    }
    return HousePoints[static_cast<std::size_t>(house)];
}

bool Retrograde(const ChartState& chart, int body) {
    const auto index = static_cast<std::size_t>(body - 1);
    // Reads the current marks, one character per body from body 1; a missing character counts as
    // direct.
    return index < chart.RetrogradeMarks.size() && chart.RetrogradeMarks[index] == 'R';
}

class Scorer {
  public:
    Scorer(const ChartState& chart, const ProgramOptions& options)
        : chart_(chart), options_(options) {
        // Day or night is settled here, before any triplicity ruler is looked up.
        r_.DayChart = IsDayChart(chart);
        for (int body = 1; body <= BodyCount; ++body)
            sign_[static_cast<std::size_t>(body)] = SignOf(Longitude(body));
    }

    PlanetStrengths Run() {
        // Every planet's dignity row must be scored before ScoreDebilities runs, because that
        // stage reads the HasDignity marks these rows set.
        for (int planet : TraditionalPlanets) ScorePlanetRow(planet);
        ScoreFortune();
        for (int planet : TraditionalPlanets) ScoreDebilities(planet);
        ScoreReceptions();
        for (int planet : TraditionalPlanets) {
            const double l = Longitude(planet);
            if (l >= ViaCombustaFrom && l < ViaCombustaTo) r_.ViaCombusta.push_back(planet);
        }
        for (int planet : TraditionalPlanets) ScoreSunDistance(planet);
        r_.Besieged = BesiegedBodies(chart_);
        // Each besieged body loses 5. For the Part of Fortune this lands in Strength, not in
        // FortuneStrength.
        for (int body : r_.Besieged) r_.Strength[static_cast<std::size_t>(body)] -= 5;
        ScorePartileAspects();
        return r_;
    }

  private:
    double Longitude(int body) const {
        return chart_.ZodiacLongitude[static_cast<std::size_t>(body)];
    }
    int Sign(int body) const { return sign_[static_cast<std::size_t>(body)]; }
    double& Strength(int body) { return r_.Strength[static_cast<std::size_t>(body)]; }

    void AddRuler(int row, int ruler, Column column) {
        // Only a planet that is itself the ruler earns the column. AddRuler(Mars, Mars,
        // SignColumn) adds 5 and marks Mars as dignified.
        if (row != ruler) return;
        r_.HasDignity[static_cast<std::size_t>(row)] = true;
        Strength(row) += ColumnScore[column];
    }

    void ScorePlanetRow(int planet) {
        const double l = Longitude(planet);
        const int sign = Sign(planet);
        AddRuler(planet, DomicileRuler(sign), SignColumn);
        AddRuler(planet, ExaltationRuler(sign), ExaltationColumn);
        AddRuler(planet, TriplicityRuler(sign, r_.DayChart), TriplicityColumn);
        // Planets use the planet five-degree option; the Fortune's house uses its own option.
        Strength(planet) +=
            HousePointsOf(chart_, planet, options_[OptionName::PlanetFiveDegreeRule] != 0);
        AddRuler(planet, TermRuler(l), TermColumn);
        AddRuler(planet, FaceRuler(l), FaceColumn);
        ScoreMotion(planet);
        ScoreOrientality(planet);
    }

    void ScoreMotion(int planet) {
        // A retrograde planet takes only the -5; both the +4 and the speed class are skipped.
        if (Retrograde(chart_, planet)) {
            Strength(planet) -= 5;
            return;
        }
        // Only bodies numbered from Mercury through Pluto get the +4 for direct motion.
        if (planet >= Mercury && planet <= Pluto) Strength(planet) += 4;
        const SpeedClass speed =
            ClassifySpeed(planet, chart_.DailyMotion[static_cast<std::size_t>(planet)]);
        if (speed == SpeedClass::Fast) Strength(planet) += 2;
        if (speed == SpeedClass::Slow) Strength(planet) -= 2;
    }

    // Oriental planets rise before the Sun. Mercury, Venus and the Moon are better occidental,
    // the superior planets oriental.
    void ScoreOrientality(int planet) {
        if (planet == Sun) return;
        // d is how far the Sun stands ahead of the planet, from 0 to 360, and over 180 counts as
        // occidental. For example, Sun 10 and Venus 40 give -30 + 360 = 330, which is occidental,
        // so Venus gains 2.
        double d = Longitude(Sun) - Longitude(planet);
        if (d < 0) d += 360;
        const bool occidental = d > 180;
        const bool prefersOccidental = planet == Mercury || planet == Venus || planet == Moon;
        Strength(planet) += (occidental == prefersOccidental) ? 2 : -2;
    }

    void ScoreFortune() {
        const double p = Longitude(PartOfFortune);
        const int sign = Sign(PartOfFortune);
        double& f = r_.FortuneStrength;
        const int term = TermRuler(p);
        if (term == Mars || term == Saturn) f -= 2;
        f += FortuneSignPoints[static_cast<std::size_t>(sign)];
        // Sign 11 is Aquarius, with Aries as 1, and it earns the same +2 as the Mercury range.
        if ((p >= FortuneMercuryFrom && p < FortuneMercuryTo) || sign == 11) f += 2;
        f += HousePointsOf(chart_, PartOfFortune, options_[OptionName::FortuneFiveDegreeRule] != 0);
        const double algolOrb = options_[OptionName::AlgolOrb];
        // The window is open around 56.03, so an orb of 0 never matches.
        if (Between(p, AlgolLongitude - algolOrb, AlgolLongitude + algolOrb)) f -= 4;
        for (const FortuneDistance& row : FortuneDistances)
            if (Between(std::abs(p - Longitude(row.body)), row.above, row.below)) f += row.score;
        if (Between(p, RegulusFrom, RegulusTo)) f += 6;
        if (Between(p, SpicaFrom, SpicaTo)) f += 5;
    }

    void ScoreDebilities(int planet) {
        // A planet that earned no column in ScorePlanetRow is peregrine.
        if (!r_.HasDignity[static_cast<std::size_t>(planet)]) {
            r_.Peregrine.push_back(planet);
            Strength(planet) -= 5;
        }
        if (InDetriment(planet, Sign(planet))) {
            r_.Detriment.push_back(planet);
            Strength(planet) -= 5;
        }
        if (InFall(planet, Sign(planet))) {
            r_.Fall.push_back(planet);
            Strength(planet) -= 4;
        }
    }

    void ScoreReceptions() {
        // Each unordered pair is visited once, i before j in TraditionalPlanets, which fixes the
        // order in which the report prints the pair. A pair can enter several lists, but mixed
        // reception adds no points.
        for (std::size_t i = 0; i < TraditionalPlanets.size(); ++i) {
            for (std::size_t j = i + 1; j < TraditionalPlanets.size(); ++j) {
                const int a = TraditionalPlanets[i], b = TraditionalPlanets[j];
                const int signA = Sign(a), signB = Sign(b);
                if (DomicileRuler(signA) == b && DomicileRuler(signB) == a) {
                    r_.SignReceptions.emplace_back(a, b);
                    Strength(a) += 5, Strength(b) += 5;
                }
                if (ExaltationRuler(signA) == b && ExaltationRuler(signB) == a) {
                    r_.ExaltationReceptions.emplace_back(a, b);
                    Strength(a) += 4, Strength(b) += 4;
                }
                if ((DomicileRuler(signA) == b && ExaltationRuler(signB) == a) ||
                    (ExaltationRuler(signA) == b && DomicileRuler(signB) == a))
                    r_.MixedReceptions.emplace_back(a, b);
            }
        }
    }

    void ScoreSunDistance(int planet) {
        if (planet == Sun) return;
        const double l = Longitude(planet);
        const double d = std::abs(Longitude(Sun) - l);
        const double combustionOrb = options_[OptionName::CombustionOrb];
        // Cazimi, within 17 minutes of arc, wins outright: +5 and no combustion test.
        if (d <= CazimiDistance) {
            r_.Cazimi.push_back(planet);
            Strength(planet) += 5;
            return;
        }
        // Lying more than 17 degrees from the Sun earns +5, independently of the combustion test
        // below.
        if (d > SunBeamsDistance) Strength(planet) += 5;
        if (d <= combustionOrb) {
            // Out of the Sun's sign a planet this close is combust all the same unless option 30
            // counts it as under the beams.
            if (Sign(planet) == Sign(Sun) || options_[OptionName::CombustionOtherSign] == 0) {
                r_.Combust.push_back(planet);
                Strength(planet) -= 5;
            } else {
                r_.UnderSunBeams.push_back(planet);
                Strength(planet) -= 4;
            }
        } else if (d <= SunBeamsDistance) {
            r_.UnderSunBeams.push_back(planet);
            Strength(planet) -= 4;
        }
    }

    // The aspect of two bodies d apart within orb: the sextile, square, trine and opposition
    // first (never for a node), the conjunction only when none of them holds.
    static bool FindAspect(double d, double orb, bool withNode, Aspect& aspect) {
        // With a node only the conjunction is tried. The tests run in this order, so the first
        // match wins when the orbs are wide. For example, d = 5 with an orb of 60 reads as a
        // sextile. d is already folded to 0..180, so the opposition needs no upper bound.
        if (!withNode) {
            if (Between(d, 60 - orb, 60 + orb)) return aspect = Aspect::Sextile, true;
            if (Between(d, 90 - orb, 90 + orb)) return aspect = Aspect::Square, true;
            if (Between(d, 120 - orb, 120 + orb)) return aspect = Aspect::Trine, true;
            if (d > 180 - orb) return aspect = Aspect::Opposition, true;
        }
        if (d < orb) return aspect = Aspect::Conjunction, true;
        return false;
    }

    void ScorePartileAspects() {
        std::array<int, BodyCount + 1> degree{};
        for (int i = 1; i <= BodyCount; ++i)
            degree[static_cast<std::size_t>(i)] = WholeDegreeInSign(Longitude(i));
        for (int i = 1; i <= BodyCount; ++i) {
            for (int j = 1; j <= BodyCount; ++j) {
                // Only bodies in the same whole degree of their signs are compared, which is what
                // makes these aspects partile.
                if (i == j || !HasReportedPosition(chart_, i) || !HasReportedPosition(chart_, j) ||
                    degree[static_cast<std::size_t>(i)] != degree[static_cast<std::size_t>(j)])
                    continue;
                double d = std::abs(Longitude(i) - Longitude(j));
                // Folds the separation into 0..180; for example, 350 and 10 give 340 and then 20.
                if (d > 180) d = 360 - d;
                const bool withNode =
                    i == NorthNode || i == SouthNode || j == NorthNode || j == SouthNode;
                Aspect aspect;
                // The orb is the sum of both bodies' moieties; a body without a moiety option adds
                // 0.
                if (!FindAspect(d, Moiety(options_, i) + Moiety(options_, j), withNode, aspect))
                    continue;
                // Both (i, j) and (j, i) are visited, so each body of a pair scores against the
                // other from its own side.
                for (const PartileScore& row : PartileScores)
                    if (row.aspect == aspect && row.partner == j) Strength(i) += row.score;
            }
        }
    }

    const ChartState& chart_;
    const ProgramOptions& options_;
    // Filled for every body by the constructor; Sign() reads it instead of recomputing.
    std::array<int, BodyCount + 1> sign_{};
    PlanetStrengths r_;
};

}  // namespace

SpeedClass ClassifySpeed(int planet, double dailyMotion) {
    const double m = std::abs(dailyMotion);
    const double mean = MeanDailyMotion(planet);
    // The stationary test comes first, so a very slow planet is stationary rather than slow.
    // Average results only when the motion equals the mean exactly.
    if (m < StationaryMotion) return SpeedClass::Stationary;
    if (m > mean) return SpeedClass::Fast;
    if (m < mean) return SpeedClass::Slow;
    return SpeedClass::Average;
}

double Moiety(const ProgramOptions& options, int body) {
    if (body < 1 || body >= static_cast<int>(MoietyOption.size())) return 0;  // element 0 unused
    return options[MoietyOption[static_cast<std::size_t>(body)]];
}

int HouseNumberOf(const ChartState& chart, int body) {
    // Each body owns a 10-character field whose first two characters hold its house. Body 3 reads
    // characters 20 and 21, and any value outside 1..12 gives 0.
    const auto start = static_cast<std::size_t>(10 * (body - 1));
    if (body < 1 || start >= chart.HousePositions.size()) return 0;
    const double house = ValueOf(std::string_view(chart.HousePositions).substr(start, 2));
    return house >= 1 && house <= 12 ? static_cast<int>(house) : 0;
}

bool IsDayChart(const ChartState& chart) {
    // A Sun whose field holds no house reads 0, which gives a night chart.
    return HouseNumberOf(chart, Sun) >= 7;
}

PlanetStrengths ComputeStrengths(const ChartState& chart, const ProgramOptions& options) {
    // A fresh Scorer is made for every call, so nothing carries over from one chart to the next.
    return Scorer(chart, options).Run();
}

}  // namespace talvorin
