// The quote as JSON: what mevrolt-calc --quote --format json writes and what
// the page lays out. Each recorder's "result" is the very document
// mevrolt-calc --json writes for its settings alone.
#include <cmath>

#include "io/json_writer.h"
#include "io/utf8.h"
#include "mevrolt_version.h"
#include "quote/quote.h"

namespace mevrolt::session {
namespace {

void WriteCamera(JsonWriter& out, const CameraRow& row) {
    out.StartObject();
    out.Key("camera").Int(row.camera);
    out.Key("name").String(row.name);
    out.Key("record").String(row.record);
    out.Key("columns").StartArray();
    for (const std::string& column : row.columns) out.String(column);
    out.EndArray();
    out.Key("hourText").String(row.hourText);
    out.Key("dayText").String(row.dayText);
    out.EndObject();
}

void WriteDiskNeed(JsonWriter& out, double days, const DiskNeed& need) {
    out.StartObject();
    out.Key("days").Number(days);
    out.Key("gigabytes").Number(need.gigabytes);
    out.Key("terabytes").Number(need.terabytes);
    out.EndObject();
}

void WriteSoldDisk(JsonWriter& out, const SoldDisk& d, bool full) {
    out.StartObject();
    out.Key("soldTB").Int(d.soldTB);
    out.Key("customSizeGb").String(d.customSizeText);
    if (full) out.Key("capacityGB").Number(d.capacityGB);
    out.Key("capacityGBText").String(d.capacityText);
    if (full) {
        out.Key("fullRecordHours").Number(d.fullRecordHours);
        out.Key("fullRecordDays").Number(d.fullRecordDays);
    }
    out.Key("fullRecordHoursText").String(d.fullRecordHoursText);
    out.Key("fullRecordDaysText").String(d.fullRecordDaysText);
    out.EndObject();
}

void WriteRecorder(JsonWriter& out, const RecorderQuote& r, bool full) {
    out.StartObject();
    out.Key("name").String(r.name);
    out.Key("model").String(r.model);
    out.Key("calculated").Bool(r.computed());
    out.Key("result");
    if (full) {
        WriteResultJson(out, r.state, r.outcome);
    } else {
        const ReportTexts& t = r.state.texts;
        out.StartObject().Key("texts").StartObject();
        out.Key("totalHourText").String(ToUtf8(t.totalHourText));
        out.Key("totalDayText").String(ToUtf8(t.totalDayText));
        out.Key("hddSizeText").String(ToUtf8(t.hddSizeText));
        out.Key("fullRecordHoursText").String(ToUtf8(t.fullRecordHoursText));
        out.Key("fullRecordDaysText").String(ToUtf8(t.fullRecordDaysText));
        out.EndObject().EndObject();
    }
    out.Key("cameras").StartArray();
    for (const CameraRow& row : r.cameras) WriteCamera(out, row);
    out.EndArray();
    out.Key("camerasRecording").Int(r.camerasRecording);
    out.Key("targetDays").Optional(r.targetDays);
    out.Key("ownTarget").Bool(r.ownTarget);
    if (full) {
        out.Key("diskForTarget");
        if (r.diskForTarget) {
            WriteDiskNeed(out, *r.targetDays, *r.diskForTarget);
        } else {
            out.Null();
        }
    }
    out.Key("targetMet").Optional(r.meetsTarget);
    // The words the quote's text uses, for a page that lays them out.
    out.Key("message");
    if (r.outcome.messages.empty()) {
        out.Null();
    } else {
        out.String(OneLine(r.outcome.messages.back()));
    }
    if (r.targetDays) {
        out.Key("targetDaysText").String(DaysText(*r.targetDays));
        out.Key("diskForTargetText").String(r.diskForTarget ? DiskNeedText(*r.diskForTarget) : "");
        out.Key("recommendedText").String(r.computed() ? RecommendationText(r) : "");
    }
    out.Key("disksAsSold").StartArray();
    for (const SoldDisk& d : r.disksAsSold) WriteSoldDisk(out, d, full);
    out.EndArray();
    out.Key("recommendedSoldTB").Optional(r.recommendedSoldTB);
    out.Key("hoursPerDay").Number(r.hoursPerDay);
    if (r.daysAtSchedule) {
        if (full) out.Key("daysAtSchedule").Number(*r.daysAtSchedule);
        out.Key("daysAtScheduleText").String(r.daysAtScheduleText);
        out.Key("hoursPerDayText").String(DaysText(r.hoursPerDay));
    }
    out.EndObject();
}

void WriteTotals(JsonWriter& out, const QuoteTotals& t) {
    out.StartObject();
    out.Key("recorders").Int(t.recorders);
    out.Key("calculated").Int(t.recorders - t.refused);
    out.Key("camerasRecording").Int(t.camerasRecording);
    out.Key("megabytesPerHour").Number(t.megabytesPerHour);
    out.Key("gigabytesPerDay").Number(t.gigabytesPerDay);
    out.Key("megabytesPerHourText").String(t.megabytesPerHourText);
    out.Key("gigabytesPerDayText").String(t.gigabytesPerDayText);
    out.Key("withTarget").Int(t.withTarget);
    out.Key("diskForTargetGB").Number(t.diskForTargetGB);
    out.Key("diskForTargetTB").Number(t.diskForTargetTB);
    out.Key("diskForTargetGBText").String(t.diskForTargetGBText);
    out.Key("diskForTargetTBText").String(t.diskForTargetTBText);
    out.Key("targetMet").Int(t.meetTarget);
    out.Key("targetNotMet").Int(t.missTarget);
    out.Key("withoutRecommendation").Int(t.withoutRecommendation);
    out.Key("diskForTargetText").String(t.diskForTargetGBText + " GB (" + t.diskForTargetTBText + " TB)");
    out.EndObject();
}

}  // namespace

std::string QuoteJson(const Quote& quote, bool full, int indent) {
    const QuoteDocument& d = quote.document;
    JsonWriter out(indent);
    out.StartObject();
    out.Key("format").String(kQuoteFormat);
    out.Key("version").String(MEVROLT_VERSION);
    out.Key("customer").String(d.customer);
    out.Key("site").String(d.site);
    out.Key("preparedBy").String(d.preparedBy);
    out.Key("date").String(d.date);
    out.Key("notes").String(d.notes);
    out.Key("targetDays").Optional(d.targetDays);
    if (d.targetDays) out.Key("targetDaysText").String(DaysText(*d.targetDays));
    out.Key("assumptions").String(AssumptionsText(0));
    out.Key("recorders").StartArray();
    for (const RecorderQuote& r : quote.recorders) WriteRecorder(out, r, full);
    out.EndArray();
    WriteTotals(out.Key("totals"), quote.totals);
    out.EndObject();
    return out.Text();
}

}  // namespace mevrolt::session
