/*
 * Casts charts for many nearby moments cheaply: body positions are computed fully only at anchors
 * spaced AnchorSeconds apart from an origin and read between them by a quadratic through three
 * anchors, while each moment gets its own instant, angles and house cusps. A four-slot cache holds
 * recent anchor samples, computed in a separate scratch chart so consecutive moments reuse them.
 * CastExact casts a moment fully instead. Both casts write the same member chart and return it, so
 * a returned reference holds only until the next cast.
 */
#include "elect/moment_caster.h"

#include <cmath>

#include "common/angles.h"
#include "engine/bodies.h"
#include "engine/cast_chart.h"
#include "engine/chart_moment.h"
#include "engine/houses.h"
#include "engine/time_angles.h"

namespace talvorin {

namespace {

long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Maps a difference into [-180, 180): 1 - 359 = -358 becomes 2.
double Wrap180(double d) {
    return d - 360.0 * std::floor((d + 180.0) / 360.0);
}

// Quadratic through y0, y1, y2 at 0, 1, 2, read at x.
double Quadratic(double y0, double y1, double y2, double x) {
    // Newton's form, exact at x = 0, 1 and 2; for y values 0, 1, 4 it reduces to x squared.
    return y0 + x * (y1 - y0) + 0.5 * x * (x - 1.0) * (y2 - 2.0 * y1 + y0);
}

// The same for an angle in degrees, unwrapped across 0 Aries first.
double QuadraticAngle(double y0, double y1, double y2, double x) {
    // Samples 359, 1, 3 unwrap to 359, 361, 363, so the curve crosses 0 Aries smoothly instead of
    // swinging back through 180; Norm360 then brings the result into range.
    const double u1 = y0 + Wrap180(y1 - y0);
    const double u2 = u1 + Wrap180(y2 - y1);
    return Norm360(Quadratic(y0, u1, u2, x));
}

}  // namespace

MomentCaster::MomentCaster(const SearchSite& site, LocalSeconds anchorOrigin)
    : site_(site), origin_(anchorOrigin) {
    EnteredMoment place = site.Place;
    chart_.Moment = MomentFromElection(place, RegionalSettings{});
    chart_.HouseSystemCode = site.HouseSystemCode;
    // The scratch copy receives the anchor computations, so they never disturb chart_, which the
    // casts return.
    scratch_ = chart_;
}

void MomentCaster::SetInstant(ChartState& chart, LocalSeconds moment) {
    const LocalDateTime t = ToLocalDateTime(moment);
    chart.Moment.Year = t.year;
    chart.Moment.Month = t.month;
    chart.Moment.Day = t.day;
    // The zone in hours is added to the local day fraction to form the fraction
    // ComputeInstantAndAngles is given.
    const double utFraction =
        SecondsIntoDay(moment) / double(SecondsPerDay) + chart.Moment.Zone / 24.0;
    // Cleared so a true node from an earlier instant does not carry over; Sample uses the mean
    // node when none is set afterwards.
    chart.TrueNode.reset();
    ComputeInstantAndAngles(chart, utFraction);
}

const ChartState& MomentCaster::CastExact(LocalSeconds moment) {
    const LocalDateTime t = ToLocalDateTime(moment);
    chart_.Moment.Year = t.year;
    chart_.Moment.Month = t.month;
    chart_.Moment.Day = t.day;
    CastPositionsAt(chart_,
                    SecondsIntoDay(moment) / double(SecondsPerDay) + chart_.Moment.Zone / 24.0,
                    site_.Options, site_.Tables);
    return chart_;
}

const MomentCaster::BodySample& MomentCaster::Sample(long long anchor) {
    // The slot is the anchor modulo 4, kept non-negative for anchors before the origin; the three
    // consecutive anchors of one cast fall in three different slots, so none overwrites a sample
    // another returned reference points to.
    const auto slot = static_cast<std::size_t>(((anchor % 4) + 4) % 4);
    BodySample& s = samples_[slot];
    // A slot is reused only for the same anchor, so moving on by one anchor computes just the new
    // one.
    if (sampleSet_[slot] && sampleAnchor_[slot] == anchor) return s;
    SetInstant(scratch_, origin_ + anchor * AnchorSeconds);
    ComputeBodies(scratch_);
    ComputeChiron(scratch_, site_.Tables);
    s.longitude = scratch_.BodyLongitude;
    s.latitude = scratch_.BodyLatitude;
    s.declination = scratch_.BodyDeclination;
    s.nextDay = scratch_.NextDayLongitude;
    s.helio = scratch_.HelioLongitude;
    s.meanNode = scratch_.MeanNode;
    s.trueNode = scratch_.TrueNode.value_or(scratch_.MeanNode);
    s.nutation = scratch_.Nutation;
    s.svp = scratch_.SvpValue;
    s.ayanamsa = scratch_.AyanamsaValue;
    s.chironMark = scratch_.RetrogradeMarks[Chiron - 1];
    s.chironKnown = scratch_.ChironKnown;
    sampleAnchor_[slot] = anchor;
    sampleSet_[slot] = true;
    return s;
}

const ChartState& MomentCaster::CastInterpolated(LocalSeconds moment) {
    // FloorDiv keeps x in [0, 1) for moments before the origin too; the curve through anchors n,
    // n+1 and n+2 is read between the first two.
    const long long anchor = FloorDiv(moment - origin_, AnchorSeconds);
    const double x = double(moment - origin_ - anchor * AnchorSeconds) / double(AnchorSeconds);
    const BodySample& a = Sample(anchor);
    const BodySample& b = Sample(anchor + 1);
    const BodySample& c = Sample(anchor + 2);

    ChartState& chart = chart_;
    SetInstant(chart, moment);
    // House cusps come from this moment's exact angles, not from interpolation.
    ComputeHouseCusps(chart);
    chart.ComputedCusps = chart.CuspLongitude;
    // Marks start blank, and Mercury to Pluto get 'R' from their interpolated motion.
    chart.RetrogradeMarks.assign(BodyCount, ' ');
    for (int i = 1; i <= BodyCount; ++i) {
        chart.BodyLongitude[i] = QuadraticAngle(a.longitude[i], b.longitude[i], c.longitude[i], x);
        chart.NextDayLongitude[i] = QuadraticAngle(a.nextDay[i], b.nextDay[i], c.nextDay[i], x);
        chart.HelioLongitude[i] = QuadraticAngle(a.helio[i], b.helio[i], c.helio[i], x);
        chart.BodyLatitude[i] = Quadratic(a.latitude[i], b.latitude[i], c.latitude[i], x);
        chart.BodyDeclination[i] =
            Quadratic(a.declination[i], b.declination[i], c.declination[i], x);
    }
    for (int body = Mercury; body <= Pluto; ++body) {
        if (MovesBackwards(chart.BodyLongitude[body], chart.NextDayLongitude[body]))
            chart.RetrogradeMarks[body - 1] = 'R';
    }
    // Chiron's table is daily: its mark and its end come from the nearer anchor.
    const BodySample& nearer = x < 0.5 ? a : b;
    chart.RetrogradeMarks[Chiron - 1] = nearer.chironMark;
    chart.ChironKnown = nearer.chironKnown;
    chart.MeanNode = QuadraticAngle(a.meanNode, b.meanNode, c.meanNode, x);
    chart.TrueNode = QuadraticAngle(a.trueNode, b.trueNode, c.trueNode, x);
    chart.Nutation = Quadratic(a.nutation, b.nutation, c.nutation, x);
    chart.SvpValue = QuadraticAngle(a.svp, b.svp, c.svp, x);
    chart.AyanamsaValue = Quadratic(a.ayanamsa, b.ayanamsa, c.ayanamsa, x);
    // Derived bodies, the zodiac positions and the wheel are completed last, from the interpolated
    // positions.
    PlaceDerivedBodies(chart);
    CompleteZodiacPositions(chart, site_.Options);
    CompleteOrdinaryWheel(chart, site_.Options);
    return chart;
}

}  // namespace talvorin
