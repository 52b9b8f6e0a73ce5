// The quote as JSON: what mevrolt-calc --quote --format json writes and what
// the page lays out. Each recorder's "result" is the very document
// mevrolt-calc --json writes for its settings alone.
#include <cmath>

#include "mevrolt_version.h"
#include "session/json_text.h"
#include "session/quote.h"
#include "session/utf8.h"

namespace mevrolt::session {
namespace {

// The value as it stands, or null where there is none. Doubles that may be infinite or NaN go
// through JsonNumber instead, since the library would write them as null, just like a value not
// given.
template <typename Json, typename T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// One camera row as an object; its columns become an array in the order of CameraRow's own, so a
// reader finds them by position.
template <typename Json>
Json CameraJson(const CameraRow& row) {
    Json c;
    c["camera"] = row.camera;
    c["name"] = row.name;
    c["record"] = row.record;
    Json columns = Json::array();
    for (const std::string& column : row.columns) columns.push_back(column);
    c["columns"] = std::move(columns);
    c["hourText"] = row.hourText;
    c["dayText"] = row.dayText;
    return c;
}

// One recorder of the quote. Keys that hold a value or null are there in every case, while several
// of the ready-made texts are added only when their value exists, so a reader must test for those
// keys.
template <typename Json>
Json RecorderJson(const RecorderQuote& r, bool withResult) {
    Json out;
    out["name"] = r.name;
    out["model"] = r.model;
    out["calculated"] = r.computed();
    if (withResult) {
        out["result"] = ResultDocumentAs<Json>(r.state, r.outcome);
    } else {
        // The short form carries just the five total texts, but under result.texts, the place they
        // have in the whole result document, so a page can look them up the same way in both
        // forms.
        Json texts;
        texts["totalHourText"] = ToUtf8(r.state.texts.totalHourText);
        texts["totalDayText"] = ToUtf8(r.state.texts.totalDayText);
        texts["hddSizeText"] = ToUtf8(r.state.texts.hddSizeText);
        texts["fullRecordHoursText"] = ToUtf8(r.state.texts.fullRecordHoursText);
        texts["fullRecordDaysText"] = ToUtf8(r.state.texts.fullRecordDaysText);
        out["result"]["texts"] = std::move(texts);
    }
    Json cameras = Json::array();
    for (const CameraRow& row : r.cameras) cameras.push_back(CameraJson<Json>(row));
    out["cameras"] = std::move(cameras);
    out["camerasRecording"] = r.camerasRecording;
    out["targetDays"] = r.targetDays ? JsonNumber<Json>(*r.targetDays) : Json(nullptr);
    out["ownTarget"] = r.ownTarget;
    // A disk for the target implies a target: targetDays is dereferenced here without a test of
    // its own, so whoever fills RecorderQuote must never set diskForTarget alone.
    if (r.diskForTarget) {
        out["diskForTarget"] = {{"days", JsonNumber<Json>(*r.targetDays)},
                                {"gigabytes", JsonNumber<Json>(r.diskForTarget->gigabytes)},
                                {"terabytes", JsonNumber<Json>(r.diskForTarget->terabytes)}};
    } else {
        out["diskForTarget"] = nullptr;
    }
    out["targetMet"] = OrNull<Json>(r.meetsTarget);
    // The words the quote's text uses, for a page that lays them out.
    out["message"] = r.outcome.messages.empty() ? Json(nullptr) : Json(OneLine(r.outcome.messages.back()));
    // Without a target these three keys are absent, not null. With one, a disk text or a
    // recommendation that cannot be given is an empty string, so the keys themselves stay present.
    if (r.targetDays) {
        out["targetDaysText"] = DaysText(*r.targetDays);
        out["diskForTargetText"] = r.diskForTarget ? DiskNeedText(*r.diskForTarget) : "";
        out["recommendedText"] = r.computed() ? RecommendationText(r) : "";
    }
    Json disks = Json::array();
    for (const SoldDisk& d : r.disksAsSold) {
        // Each inner pair starts with a string, which makes the library build an object from the
        // braces instead of an array of arrays; one such object is appended for each disk.
        disks.push_back({{"soldTB", d.soldTB},
                         {"customSizeGb", d.customSizeText},
                         {"capacityGB", JsonNumber<Json>(d.capacityGB)},
                         {"capacityGBText", d.capacityText},
                         {"fullRecordHours", JsonNumber<Json>(d.fullRecordHours)},
                         {"fullRecordDays", JsonNumber<Json>(d.fullRecordDays)},
                         {"fullRecordHoursText", d.fullRecordHoursText},
                         {"fullRecordDaysText", d.fullRecordDaysText}});
    }
    out["disksAsSold"] = std::move(disks);
    out["recommendedSoldTB"] = OrNull<Json>(r.recommendedSoldTB);
    out["hoursPerDay"] = JsonNumber<Json>(r.hoursPerDay);
    // hoursPerDay is written above in any case, but its text only here, next to the figure it
    // explains. DaysText serves for hours too, as it is handed just the number.
    if (r.daysAtSchedule) {
        out["daysAtSchedule"] = JsonNumber<Json>(*r.daysAtSchedule);
        out["daysAtScheduleText"] = r.daysAtScheduleText;
        out["hoursPerDayText"] = DaysText(r.hoursPerDay);
    }
    return out;
}

}  // namespace

// Builds the whole quote: the document's own fields, then the recorders, then the totals. With
// ordered_json the keys keep the order of these assignments, so moving a line changes the output;
// with plain json they come out sorted.
template <typename Json>
Json QuoteJsonAs(const Quote& quote, bool withResult) {
    const QuoteDocument& d = quote.document;
    Json out;
    out["format"] = kQuoteFormat;
    out["version"] = MEVROLT_VERSION;
    out["customer"] = d.customer;
    out["site"] = d.site;
    out["preparedBy"] = d.preparedBy;
    out["date"] = d.date;
    out["notes"] = d.notes;
    // Null where the quote has no target of its own, while targetDaysText is then left out.
    out["targetDays"] = d.targetDays ? JsonNumber<Json>(*d.targetDays) : Json(nullptr);
    if (d.targetDays) out["targetDaysText"] = DaysText(*d.targetDays);
    out["assumptions"] = AssumptionsText(0);
    Json recorders = Json::array();
    for (const RecorderQuote& r : quote.recorders) recorders.push_back(RecorderJson<Json>(r, withResult));
    out["recorders"] = std::move(recorders);

    const QuoteTotals& t = quote.totals;
    // The calculated count is derived: 5 recorders with 2 refused give 3. The joined
    // diskForTargetText is put together from the two texts already formatted, so its digits agree
    // with the separate fields: "1500" and "1.5" give "1500 GB (1.5 TB)".
    out["totals"] = {{"recorders", t.recorders},
                     {"calculated", t.recorders - t.refused},
                     {"camerasRecording", t.camerasRecording},
                     {"megabytesPerHour", JsonNumber<Json>(t.megabytesPerHour)},
                     {"gigabytesPerDay", JsonNumber<Json>(t.gigabytesPerDay)},
                     {"megabytesPerHourText", t.megabytesPerHourText},
                     {"gigabytesPerDayText", t.gigabytesPerDayText},
                     {"withTarget", t.withTarget},
                     {"diskForTargetGB", JsonNumber<Json>(t.diskForTargetGB)},
                     {"diskForTargetTB", JsonNumber<Json>(t.diskForTargetTB)},
                     {"diskForTargetGBText", t.diskForTargetGBText},
                     {"diskForTargetTBText", t.diskForTargetTBText},
                     {"targetMet", t.meetTarget},
                     {"targetNotMet", t.missTarget},
                     {"withoutRecommendation", t.withoutRecommendation},
                     {"diskForTargetText", t.diskForTargetGBText + " GB (" + t.diskForTargetTBText + " TB)"}};
    return out;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here; a further JSON type needs its own line.
template nlohmann::ordered_json QuoteJsonAs(const Quote&, bool);
template nlohmann::json QuoteJsonAs(const Quote&, bool);

}  // namespace mevrolt::session
