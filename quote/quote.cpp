#include "quote/quote.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/format_grouped.h"
#include "engine/number_text.h"
#include "engine/rate_tables.h"
#include "form/control_ids.h"
#include "form/calculate_command.h"
#include "form/exchange.h"
#include "io/input_error.h"
#include "io/utf8.h"
#include "session/form_session.h"
#include "session/text_report.h"

namespace mevrolt::session {
namespace {

constexpr double kBytesPerSoldTB = 1e12;
constexpr double kBytesPerGB = 1024.0 * 1024.0 * 1024.0;

// The custom size that holds a disk sold as `tb`, as the field shows a number
// the form has read: S x 10^12 / 1024^3 GB in its fifteen significant digits.
// (Both products are exact in a double; the text is what a user would type
// after reading the field.)
std::wstring SoldSizeText(int tb) { return FormatGeneral(tb * kBytesPerSoldTB / kBytesPerGB, kFieldPrecision); }

// A time as the report writes its full-record times.
std::string RecordTimeText(double value, std::wstring_view unit) {
    std::wstring text;
    ShowRecordTime(text, value, unit);
    return ToUtf8(text);
}

std::string Figure(double value) { return ToUtf8(FormatFigure(value)); }

// The custom size typed, CALCULATE pressed, with the settings the form has
// just accepted: its very checks and figures, without a pull and push of the
// whole form for each of the sizes.
SoldDisk MeasureSoldDisk(const RecordingSettings& settings, int tb) {
    const std::wstring size = SoldSizeText(tb);
    const std::optional<CustomSizeFigures> figures = FiguresForCustomSize(settings, size);
    if (!figures) {
        // A size of at least 931 GB is always one the form takes; a form
        // that refuses it has changed beyond what this table assumes.
        throw std::logic_error("the form refused the custom size " + ToUtf8(size));
    }
    const RecordingEstimate& e = figures->estimate;
    return SoldDisk{tb,
                    ToUtf8(size),
                    InGigabytes(e.hddCapacityBytes),
                    Figure(InGigabytes(e.hddCapacityBytes)),
                    e.fullRecordHours,
                    e.fullRecordDays,
                    ToUtf8(figures->fullRecordHoursText),
                    ToUtf8(figures->fullRecordDaysText)};
}

// `session` is a fresh form's.
RecorderQuote QuoteOne(FormSession& session, const QuoteRecorder& recorder, std::optional<double> projectTarget,
                       const std::string& place) {
    RecorderQuote q;
    q.name = recorder.name;
    q.hoursPerDay = recorder.hoursPerDay;
    q.settingsJson = recorder.settingsJson;
    q.ownTarget = recorder.targetDays.has_value();
    q.targetDays = recorder.targetDays ? recorder.targetDays : projectTarget;

    try {
        session.Apply(recorder.settings);
    } catch (const InputError& e) {
        throw InputError(place + ".settings." + e.what());
    }
    q.outcome = session.Calculate();
    q.state = session.state();
    q.model = Selected(session.view(), ids::kModelList);
    q.cameras = ShownCameraRows(session.view());
    if (!q.computed()) return q;

    for (const CameraRow& row : q.cameras) q.camerasRecording += row.record == "on";
    q.reportText = ReportText(session.view());
    if (q.targetDays) {
        q.diskForTarget = DiskNeededForDays(q.estimate(), *q.targetDays);
        q.meetsTarget = q.estimate().fullRecordDays >= *q.targetDays;
    }
    if (q.hoursPerDay < kMaxHoursPerDay) {
        q.daysAtSchedule = q.estimate().fullRecordHours / q.hoursPerDay;
        q.daysAtScheduleText = RecordTimeText(*q.daysAtSchedule, L"Day");
    }
    // As a user goes on from there: custom size, the disk's size, CALCULATE.
    q.disksAsSold.reserve(std::size(kSoldSizesTB));
    for (const int tb : kSoldSizesTB) {
        q.disksAsSold.push_back(MeasureSoldDisk(q.state.settings, tb));
        if (q.targetDays && !q.recommendedSoldTB && q.disksAsSold.back().fullRecordDays >= *q.targetDays) {
            q.recommendedSoldTB = tb;
        }
    }
    return q;
}

QuoteTotals AddUp(const std::vector<RecorderQuote>& recorders) {
    QuoteTotals t;
    double bytesPerHour = 0.0;
    double bytesPerDay = 0.0;
    double diskBytes = 0.0;
    for (const RecorderQuote& r : recorders) {
        ++t.recorders;
        if (!r.computed()) {
            ++t.refused;
            continue;
        }
        t.camerasRecording += r.camerasRecording;
        bytesPerHour += r.estimate().totalBytesPerHour;
        bytesPerDay += r.estimate().totalBytesPerDay;
        if (r.diskForTarget) {
            ++t.withTarget;
            diskBytes += r.diskForTarget->bytes;
            ++(*r.meetsTarget ? t.meetTarget : t.missTarget);
            t.withoutRecommendation += !r.recommendedSoldTB;
        }
    }
    // In the units and the order of operations of the recorders' own figures.
    t.megabytesPerHour = InMegabytes(bytesPerHour);
    t.gigabytesPerDay = InGigabytes(bytesPerDay);
    t.diskForTargetGB = InGigabytes(diskBytes);
    t.diskForTargetTB = t.diskForTargetGB * kPerKibi;
    t.megabytesPerHourText = Figure(t.megabytesPerHour);
    t.gigabytesPerDayText = Figure(t.gigabytesPerDay);
    t.diskForTargetGBText = Figure(t.diskForTargetGB);
    t.diskForTargetTBText = Figure(t.diskForTargetTB);
    return t;
}

}  // namespace

std::string OneLine(const std::wstring& message) {
    const std::string text = ToUtf8(message);
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            line.push_back(text[i]);
        } else {
            line.push_back(' ');
            if (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        }
    }
    return line;
}

namespace {

// A recorder computed from the very same choices, among `recorders`: its
// figures are those a new computation would give (the form is the same for
// the same steps), so a site of many alike recorders computes each kind once.
const RecorderQuote* Computed(const std::vector<RecorderQuote>& recorders, const QuoteRecorder& recorder,
                              std::optional<double> target) {
    const std::optional<double> wanted = recorder.targetDays ? recorder.targetDays : target;
    for (const RecorderQuote& r : recorders) {
        // The settings' text last: the cheap comparisons settle most.
        if (r.hoursPerDay == recorder.hoursPerDay && r.ownTarget == recorder.targetDays.has_value() &&
            r.targetDays == wanted && r.settingsJson == recorder.settingsJson) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

Quote ComputeQuote(QuoteDocument document, const Quote* previous) {
    struct Forms {
        FormSession fresh;
        FormSession work;
    };
    std::optional<Forms> forms;
    Quote quote;
    quote.recorders.reserve(document.recorders.size());
    for (std::size_t i = 0; i < document.recorders.size(); ++i) {
        const QuoteRecorder& recorder = document.recorders[i];
        // (No reallocation: the reserve above holds every recorder.)
        const RecorderQuote* same = Computed(quote.recorders, recorder, document.targetDays);
        if (same == nullptr && previous != nullptr) same = Computed(previous->recorders, recorder, document.targetDays);
        if (same != nullptr) {
            quote.recorders.push_back(*same);
            quote.recorders.back().name = recorder.name;
            continue;
        }
        // One form for every recorder, set back to a fresh form's state
        // before each: starting a form fills every list, which costs more
        // than all the calculations of a recorder together.
        if (!forms) forms.emplace();
        forms->work.ResetTo(forms->fresh);
        quote.recorders.push_back(
            QuoteOne(forms->work, recorder, document.targetDays, "recorders[" + std::to_string(i) + "]"));
    }
    quote.totals = AddUp(quote.recorders);
    quote.document = std::move(document);
    return quote;
}

}  // namespace mevrolt::session
