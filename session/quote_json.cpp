// The quote as JSON: what mevrolt-calc --quote --format json writes and what
// the page lays out. Each recorder's "result" is the very document
// mevrolt-calc --json writes for its settings alone.
#include <cmath>

#include "mevrolt_version.h"
#include "session/quote.h"
#include "session/utf8.h"

namespace mevrolt::session {
namespace {

using OrderedJson = nlohmann::ordered_json;

// As the result document writes a number that JSON cannot hold.
OrderedJson Number(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
}

template <typename T>
OrderedJson OrNull(const std::optional<T>& value) {
    return value ? OrderedJson(*value) : OrderedJson(nullptr);
}

OrderedJson CameraJson(const CameraRow& row) {
    OrderedJson c;
    c["camera"] = row.camera;
    c["name"] = row.name;
    c["record"] = row.record;
    OrderedJson columns = OrderedJson::array();
    for (const std::string& column : row.columns) columns.push_back(column);
    c["columns"] = std::move(columns);
    c["hourText"] = row.hourText;
    c["dayText"] = row.dayText;
    return c;
}

OrderedJson RecorderJson(const RecorderQuote& r) {
    OrderedJson out;
    out["name"] = r.name;
    out["model"] = r.model;
    out["calculated"] = r.computed();
    out["result"] = r.result;
    OrderedJson cameras = OrderedJson::array();
    for (const CameraRow& row : r.cameras) cameras.push_back(CameraJson(row));
    out["cameras"] = std::move(cameras);
    out["camerasRecording"] = r.camerasRecording;
    out["targetDays"] = r.targetDays ? Number(*r.targetDays) : OrderedJson(nullptr);
    out["ownTarget"] = r.ownTarget;
    if (r.diskForTarget) {
        out["diskForTarget"] = {{"days", Number(*r.targetDays)},
                                {"gigabytes", Number(r.diskForTarget->gigabytes)},
                                {"terabytes", Number(r.diskForTarget->terabytes)}};
    } else {
        out["diskForTarget"] = nullptr;
    }
    out["targetMet"] = OrNull(r.meetsTarget);
    OrderedJson disks = OrderedJson::array();
    for (const SoldDisk& d : r.disksAsSold) {
        disks.push_back({{"soldTB", d.soldTB},
                         {"customSizeGb", d.customSizeText},
                         {"capacityGB", Number(d.capacityGB)},
                         {"capacityGBText", d.capacityText},
                         {"fullRecordHours", Number(d.fullRecordHours)},
                         {"fullRecordDays", Number(d.fullRecordDays)},
                         {"fullRecordHoursText", d.fullRecordHoursText},
                         {"fullRecordDaysText", d.fullRecordDaysText}});
    }
    out["disksAsSold"] = std::move(disks);
    out["recommendedSoldTB"] = OrNull(r.recommendedSoldTB);
    out["hoursPerDay"] = Number(r.hoursPerDay);
    if (r.daysAtSchedule) {
        out["daysAtSchedule"] = Number(*r.daysAtSchedule);
        out["daysAtScheduleText"] = r.daysAtScheduleText;
    }
    return out;
}

}  // namespace

OrderedJson QuoteJson(const Quote& quote) {
    const QuoteDocument& d = quote.document;
    OrderedJson out;
    out["format"] = kQuoteFormat;
    out["version"] = MEVROLT_VERSION;
    out["customer"] = d.customer;
    out["site"] = d.site;
    out["preparedBy"] = d.preparedBy;
    out["date"] = d.date;
    out["notes"] = d.notes;
    out["targetDays"] = d.targetDays ? Number(*d.targetDays) : OrderedJson(nullptr);
    OrderedJson recorders = OrderedJson::array();
    for (const RecorderQuote& r : quote.recorders) recorders.push_back(RecorderJson(r));
    out["recorders"] = std::move(recorders);

    const QuoteTotals& t = quote.totals;
    out["totals"] = {{"recorders", t.recorders},
                     {"calculated", t.recorders - t.refused},
                     {"camerasRecording", t.camerasRecording},
                     {"megabytesPerHour", Number(t.megabytesPerHour)},
                     {"gigabytesPerDay", Number(t.gigabytesPerDay)},
                     {"megabytesPerHourText", t.megabytesPerHourText},
                     {"gigabytesPerDayText", t.gigabytesPerDayText},
                     {"withTarget", t.withTarget},
                     {"diskForTargetGB", Number(t.diskForTargetGB)},
                     {"diskForTargetTB", Number(t.diskForTargetTB)},
                     {"diskForTargetGBText", t.diskForTargetGBText},
                     {"diskForTargetTBText", t.diskForTargetTBText},
                     {"targetMet", t.meetTarget},
                     {"targetNotMet", t.missTarget},
                     {"withoutRecommendation", t.withoutRecommendation}};
    return out;
}

}  // namespace mevrolt::session
