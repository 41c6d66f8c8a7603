#include "platform/qt/qt_zone_rules.h"

#include <QDateTime>
#include <QTimeZone>

namespace talvorin {

namespace {

// The form of an IANA name ("America/Argentina/Buenos_Aires", "Etc/GMT+5"): the name is looked
// up as a file below the zone folder, so nothing that could step out of it is passed on.
bool ZoneNameForm(const std::string& name) {
    if (name.empty() || name.size() > 64 || name.front() == '/' ||
        name.find("..") != std::string::npos) {
        return false;
    }
    for (char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '/' && c != '_' && c != '-' && c != '+') return false;
    }
    return true;
}

QTimeZone ZoneNamed(const std::string& zoneName) {
    // An empty or unknown id gives an invalid zone, never the system's own.
    if (!ZoneNameForm(zoneName)) return QTimeZone();
    return QTimeZone(QByteArray::fromStdString(zoneName));
}

}  // namespace

bool QtZoneRules::Knows(const std::string& zoneName) const {
    return ZoneNamed(zoneName).isValid();
}

std::optional<ZoneOffset> QtZoneRules::OffsetAt(const std::string& zoneName,
                                                std::int64_t utcSeconds) const {
    const QTimeZone zone = ZoneNamed(zoneName);
    if (!zone.isValid()) return std::nullopt;
    const QTimeZone::OffsetData data =
        zone.offsetData(QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC));
    return ZoneOffset{data.offsetFromUtc, data.abbreviation.toStdString(),
                      data.daylightTimeOffset != 0};
}

}  // namespace talvorin
