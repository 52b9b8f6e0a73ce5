#include "quote/quote.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/format_grouped.h"
#include "engine/number_text.h"
#include "engine/rate_tables.h"
#include "form/form_items.h"
#include "form/recorder.h"
#include "io/input_error.h"
#include "io/utf8.h"
#include "quote/quote_words.h"
#include "session/form_session.h"
#include "session/text_report.h"

namespace mevrolt::quote {

using io::FromUtf8;
using io::InputError;
using io::ToUtf8;
using session::CameraRow;
using session::FormSession;
using session::ReportText;
using session::Selected;
using session::Shown;
using session::ShownCameraRows;
using session::SummaryLine;
using session::kSummaryLines;

namespace {

constexpr double kBytesPerSoldTB = 1e12;
constexpr double kBytesPerGB = 1024.0 * 1024.0 * 1024.0;

std::string Figure(double value) { return ToUtf8(FormatFigure(value)); }

std::string DownTime(double value, const char* unit) {
    return std::isfinite(value) ? RoundedDownText(value) + ' ' + unit : std::string("-");
}

// A disk as sold of `tb` TB from the estimate of its bytes (the form's or
// the network cameras'), with the form's words for its full record times.
template <typename Estimate>
SoldDisk SoldDiskOf(const Estimate& e, int tb, const std::wstring& size, const RecordingTime& time,
                    std::string formHours, std::string formDays) {
    SoldDisk d;
    d.soldTB = tb;
    d.customSizeText = ToUtf8(size);
    d.capacityGB = InGigabytes(e.hddCapacityBytes);
    d.capacityText = Figure(d.capacityGB);
    d.fullRecordHours = e.fullRecordHours;
    d.fullRecordDays = e.fullRecordDays;
    d.fullRecordHoursText = DownTime(e.fullRecordHours, "Hour");
    d.fullRecordDaysText = DownTime(e.fullRecordDays, "Day");
    d.formFullRecordHoursText = std::move(formHours);
    d.formFullRecordDaysText = std::move(formDays);
    d.days = DaysAtTime(e, time);
    d.daysText = DownTime(d.days, "Day");
    return d;
}

// The custom size typed and CALCULATE pressed on `form`, a form that has
// just calculated: its very checks and figures.
SoldDisk MeasureSoldDisk(Recorder& form, int tb, const RecordingTime& time) {
    const std::wstring size = SoldCustomSizeText(tb);
    form.Click(Radio::CustomSize);
    form.TypeCustomSize(size);
    if (!form.Calculate().computed()) {
        // A size of at least 931 GB is always one the form takes; a form
        // that refuses it has changed beyond what this table assumes.
        throw std::logic_error("the form refused the custom size " + ToUtf8(size));
    }
    const FormState* figures = &form.state();
    return SoldDiskOf(figures->estimate, tb, size, time, ToUtf8(figures->texts.fullRecordHoursText),
                      ToUtf8(figures->texts.fullRecordDaysText));
}

// The disks that reach the target at the fewest TB the bays can take: k
// disks of one size S at the recorder's level, with its spares beside them,
// k + spares up to the bays. The days grow with the usable capacity, so the
// least that reaches the target is found by halving; every larger one
// reaches it too. Among those, with a price for each of their sizes, the
// cheapest (every disk paid for, spares too); else (and on a tie) the least
// raw capacity, then the fewest disks. Where none reaches it, the most the
// bays hold, so that the quote can say how far it falls short.
using Measure = std::function<SoldDisk(int tb)>;

void Recommend(RecorderQuote& q, const std::optional<PriceTable>& prices, const Measure& measure) {
    const Raid raid = q.storage ? q.storage->raid : Raid::None;
    const int spares = q.storage ? q.storage->hotSpares : 0;
    std::vector<Storage> fits;
    for (int k = 1; k + spares <= q.bays; ++k) {
        if (!TakesDisks(raid, k)) continue;
        for (const int tb : kSoldSizesTB) fits.push_back({k, tb, raid, spares});
    }
    if (fits.empty()) return;
    std::vector<int> capacities;
    for (const Storage& s : fits) capacities.push_back(s.usableTB());
    std::sort(capacities.begin(), capacities.end());
    capacities.erase(std::unique(capacities.begin(), capacities.end()), capacities.end());
    std::map<int, SoldDisk> measured;
    for (const SoldDisk& d : q.disksAsSold) measured.emplace(d.soldTB, d);
    const auto figures = [&](int tb) -> const SoldDisk& {
        auto found = measured.find(tb);
        if (found == measured.end()) found = measured.emplace(tb, measure(tb)).first;
        return found->second;
    };
    const double target = *q.targetDays;
    const auto least = std::partition_point(capacities.begin(), capacities.end(),
                                            [&](int tb) { return !(figures(tb).days >= target); });

    struct Candidate {
        Storage storage;
        std::optional<std::int64_t> price;
    };
    std::vector<Candidate> candidates;
    bool everyPriced = prices.has_value();
    for (const Storage& s : fits) {
        if (least != capacities.end() && s.usableTB() < *least) continue;
        std::optional<std::int64_t> price;
        if (prices) {
            const auto unit = prices->perSoldTB.find(s.soldTB);
            if (unit != prices->perSoldTB.end()) price = s.bays() * unit->second;
        }
        everyPriced = everyPriced && price.has_value();
        candidates.push_back({s, price});
    }
    const auto fewer = [](const Candidate& a, const Candidate& b) {
        if (a.storage.rawTB() != b.storage.rawTB()) return a.storage.rawTB() < b.storage.rawTB();
        return a.storage.bays() < b.storage.bays();
    };
    const auto disks = [&](const Candidate& c) {
        return RecommendedDisks{c.storage.disks, c.storage.soldTB, figures(c.storage.usableTB()), c.price, raid, spares};
    };
    if (least == capacities.end()) {
        const auto most = [&](const Candidate& a, const Candidate& b) {
            if (a.storage.usableTB() != b.storage.usableTB()) return a.storage.usableTB() > b.storage.usableTB();
            return fewer(a, b);
        };
        q.mostThatFits = disks(*std::min_element(candidates.begin(), candidates.end(), most));
        return;
    }
    const auto better = [&](const Candidate& a, const Candidate& b) {
        if (everyPriced && *a.price != *b.price) return *a.price < *b.price;
        return fewer(a, b);
    };
    q.recommended = disks(*std::min_element(candidates.begin(), candidates.end(), better));
}

// Disks as sold holding `tb` TB under a network recorder's cameras: their
// bytes as the form reads the custom size that holds them, over the cameras'
// bytes, with the form's words for the times.
SoldDisk MeasureNetworkDisk(const NetworkEstimate& cameras, int tb, const RecordingTime& time) {
    const NetworkEstimate e = WithUsableTB(cameras, tb);
    const std::wstring size = SoldCustomSizeText(tb);
    const auto formTime = [](double value, const char* unit) {
        return std::isfinite(value) ? Figure(value) + ' ' + unit : std::string("-");
    };
    return SoldDiskOf(e, tb, size, time, formTime(e.fullRecordHours, "Hour"), formTime(e.fullRecordDays, "Day"));
}

// The chosen disk as sold: a preset is its row of the disks as sold; a
// custom size is what the form made of it.
ChosenDisk Chosen(const RecorderQuote& q) {
    ChosenDisk c;
    const RecordingEstimate& e = q.estimate();
    if (q.fitted) {
        c.text = StorageSummaryText(*q.storage);
        c.fullRecordDays = q.fitted->fullRecordDays;
        c.days = q.fitted->days;
    } else if (q.state.settings.hddSizeMode == 0) {
        const std::int32_t preset = q.state.settings.hddPreset;
        if (preset < 0 || preset >= static_cast<std::int32_t>(items::kDiskPresets.size())) {
            throw std::logic_error("no preset is chosen");
        }
        const int tb = items::kDiskPresetTerabytes[static_cast<std::size_t>(preset)];
        for (const SoldDisk& d : q.disksAsSold) {
            if (d.soldTB == tb) {
                c.soldTB = d.soldTB;
                c.text = ToUtf8(items::kDiskPresets[static_cast<std::size_t>(preset)]);
                c.fullRecordDays = d.fullRecordDays;
                c.days = d.days;
            }
        }
        if (!c.soldTB) throw std::logic_error("the preset of " + std::to_string(tb) + " TB is no disk as sold");
    } else {
        c.customGB = q.state.settings.customSizeGb;
        c.text = "custom " + ToUtf8(q.state.texts.hddSizeText) + " as the recorder counts it";
        c.fullRecordDays = e.fullRecordDays;
        c.days = DaysAtTime(e, q.time);
    }
    c.fullRecordDaysText = DownTime(c.fullRecordDays, "Day");
    c.daysText = DownTime(c.days, "Day");
    return c;
}

// The document's names of the cameras shown, the form's where it gives none.
void NameCameras(RecorderQuote& q, const std::vector<std::string>& names) {
    q.cameraNames.clear();
    for (const CameraRow& row : q.cameras) {
        const auto i = static_cast<std::size_t>(row.camera - 1);
        q.cameraNames.push_back(i < names.size() && !names[i].empty() ? names[i] : row.name);
    }
}

// The disks as sold depend on what the cameras record and for how long a
// day, not on the disk chosen: recorders alike but for their disks share them.
bool SameRecording(const RecorderQuote& a, const RecorderQuote& b) {
    RecordingSettings one = a.state.settings;
    RecordingSettings other = b.state.settings;
    for (RecordingSettings* s : {&one, &other}) {
        s->hddSizeMode = 0;
        s->hddPreset = 0;
        s->customSizeGb = 0.0;
    }
    return a.computed() && a.time == b.time && one == other;
}

// A camera's name as the quote shows a network camera without one: as the
// form names its own, "CAM 01".
std::string NetworkCameraLabel(std::size_t camera) {
    return std::string("CAM ") + (camera < 9 ? "0" : "") + std::to_string(camera + 1);
}

// A network recorder: no form, its cameras' bytes exact from the bitrates
// set, and the storage fitted its only disk.
void QuoteNetwork(RecorderQuote& q, const QuoteRecorder& recorder, const std::optional<PriceTable>& prices) {
    q.outcome.computed = true;
    q.networkCameras = recorder.networkCameras;
    NetworkEstimate& e = q.network;
    std::int64_t bytesPerHour = 0;
    for (std::size_t c = 0; c < recorder.networkCameras.size(); ++c) {
        const NetworkCamera& camera = recorder.networkCameras[c];
        const std::int64_t bytes = camera.BytesPerHour();
        bytesPerHour += bytes;
        e.bytesPerHour.push_back(static_cast<double>(bytes));
        q.camerasRecording += camera.record;
        session::CameraRow row;
        row.camera = static_cast<int>(c + 1);
        row.name = NetworkCameraLabel(c);
        row.record = camera.record ? "on" : "off";
        row.hourText = Figure(InMegabytes(static_cast<double>(bytes)));
        row.dayText = Figure(InGigabytes(static_cast<double>(bytes) * kHoursPerDay));
        q.cameras.push_back(std::move(row));
        q.cameraNames.push_back(camera.name.empty() ? NetworkCameraLabel(c) : camera.name);
        q.cameraMegabitsPerSecond.push_back(MegabitsPerSecond(static_cast<double>(bytes)));
        q.cameraRecordingHours.push_back(q.time.CameraHours(c));
    }
    // Whole bytes, far below 2^53: each sum is exact in a double.
    e.totalBytesPerHour = static_cast<double>(bytesPerHour);
    e.totalBytesPerDay = static_cast<double>(bytesPerHour * 24);
    q.megabitsPerSecond = MegabitsPerSecond(e.totalBytesPerHour);
    q.bytesPerRecordingDay = BytesPerRecordingDay(e, q.time);
    // The form's total lines, in its words; it has no disk of its own.
    for (const SummaryLine& line : kSummaryLines) {
        std::string label = line.label;
        if (label.ends_with(" :")) label.resize(label.size() - 2);
        if (line.text == &ReportTexts::totalHourText) q.summary.emplace_back(label, Figure(InMegabytes(e.totalBytesPerHour)));
        if (line.text == &ReportTexts::totalDayText) q.summary.emplace_back(label, Figure(InGigabytes(e.totalBytesPerDay)));
    }
    const Measure measure = [&](int tb) { return MeasureNetworkDisk(e, tb, q.time); };
    q.disksAsSold.reserve(std::size(kSoldSizesTB));
    for (const int tb : kSoldSizesTB) q.disksAsSold.push_back(measure(tb));
    q.fitted = measure(q.storage->usableTB());
    e = WithUsableTB(e, q.storage->usableTB());
    if (q.hoursPerDay < kMaxHoursPerDay) {
        q.daysAtSchedule = e.fullRecordHours / q.hoursPerDay;
        q.daysAtScheduleText = DownTime(*q.daysAtSchedule, "Day");
    }
    q.chosen = Chosen(q);
    if (q.targetDays) {
        RecordingEstimate day;
        day.totalBytesPerDay = e.totalBytesPerDay;
        q.diskForTarget = DiskNeededForDays(day, *q.targetDays);
        q.diskForTargetSoldTB = q.bytesPerRecordingDay * *q.targetDays / kBytesPerSoldTB;
        if (!q.nothingRecords()) {
            q.meetsTarget = q.chosen.days >= *q.targetDays;
            Recommend(q, prices, measure);
        }
    }
}

// `earlier`, recorders of the same quote computed before.
RecorderQuote QuoteOne(const QuoteRecorder& recorder, std::optional<double> projectTarget,
                       const std::optional<PriceTable>& prices, const std::string& place,
                       const std::vector<RecorderQuote>& earlier) {
    FormSession session;
    RecorderQuote q;
    q.name = recorder.name;
    q.hoursPerDay = recorder.hoursPerDay;
    q.eventPercent = recorder.eventPercent;
    q.bays = recorder.bays;
    q.time = {recorder.hoursPerDay, recorder.eventPercent, recorder.cameraHoursPerDay, recorder.cameraEventPercent};
    q.recordingHours = q.time.RecorderHours();
    q.storage = recorder.storage;
    q.settingsJson = recorder.settingsJson;
    q.ownTarget = recorder.targetDays.has_value();
    q.targetDays = recorder.targetDays ? recorder.targetDays : projectTarget;
    q.kind = recorder.kind;
    if (q.isNetwork()) {
        QuoteNetwork(q, recorder, prices);
        return q;
    }

    try {
        session.Apply(recorder.settings);
    } catch (const InputError& e) {
        throw InputError(place + ".settings." + e.what());
    }
    q.outcome = session.Calculate();
    q.state = session.state();
    q.model = Selected(session.model(), ListRef::ModelList());
    q.cameras = ShownCameraRows(session.model());
    NameCameras(q, recorder.cameraNames);
    if (!q.computed()) return q;

    const RecordingEstimate& e = q.estimate();
    for (const CameraRow& row : q.cameras) {
        q.camerasRecording += q.state.settings.cameras[static_cast<std::size_t>(row.camera - 1)].enabled == 1;
        q.cameraMegabitsPerSecond.push_back(MegabitsPerSecond(e.bytesPerHour[static_cast<std::size_t>(row.camera - 1)]));
        q.cameraRecordingHours.push_back(q.time.CameraHours(static_cast<std::size_t>(row.camera - 1)));
    }
    q.megabitsPerSecond = MegabitsPerSecond(e.totalBytesPerHour);
    q.bytesPerRecordingDay = BytesPerRecordingDay(e, q.time);
    q.reportText = ReportText(session.model());
    for (const SummaryLine& line : kSummaryLines) {
        std::string label = line.label;
        if (label.ends_with(" :")) label.resize(label.size() - 2);
        q.summary.emplace_back(std::move(label), Shown(session.model(), line.text));
    }
    if (q.hoursPerDay < kMaxHoursPerDay) {
        q.daysAtSchedule = e.fullRecordHours / q.hoursPerDay;
        q.daysAtScheduleText = DownTime(*q.daysAtSchedule, "Day");
    }
    // As a user goes on from there: custom size, the disk's size, CALCULATE.
    // The form goes on from its CALCULATE with other sizes typed.
    Recorder form = session.model();
    const auto alike = std::find_if(earlier.begin(), earlier.end(), [&](const RecorderQuote& r) { return SameRecording(r, q); });
    if (alike != earlier.end()) {
        q.disksAsSold = alike->disksAsSold;
    } else {
        q.disksAsSold.reserve(std::size(kSoldSizesTB));
        for (const int tb : kSoldSizesTB) q.disksAsSold.push_back(MeasureSoldDisk(form, tb, q.time));
    }
    if (q.storage) {
        const int usable = q.storage->usableTB();
        const auto sold = std::find_if(q.disksAsSold.begin(), q.disksAsSold.end(),
                                       [&](const SoldDisk& d) { return d.soldTB == usable; });
        q.fitted = sold != q.disksAsSold.end() ? *sold : MeasureSoldDisk(form, usable, q.time);
    }
    q.chosen = Chosen(q);
    if (q.targetDays) {
        q.diskForTarget = DiskNeededForDays(e, *q.targetDays);
        q.diskForTargetSoldTB = q.bytesPerRecordingDay * *q.targetDays / kBytesPerSoldTB;
        if (!q.nothingRecords()) {
            q.meetsTarget = q.chosen.days >= *q.targetDays;
            Recommend(q, prices, [&](int tb) { return MeasureSoldDisk(form, tb, q.time); });
        }
    }
    return q;
}

QuoteTotals AddUp(const std::vector<RecorderQuote>& recorders, const std::optional<PriceTable>& prices) {
    QuoteTotals t;
    double bytesPerHour = 0.0;
    double bytesPerDay = 0.0;
    double bytesPerRecordingDay = 0.0;
    double diskBytes = 0.0;
    double diskSoldTB = 0.0;
    std::map<int, int, std::greater<>> disks;
    for (const RecorderQuote& r : recorders) {
        ++t.recorders;
        if (!r.computed()) {
            ++t.refused;
            continue;
        }
        t.camerasRecording += r.camerasRecording;
        t.nothingRecords += r.nothingRecords();
        bytesPerHour += r.totalBytesPerHour();
        bytesPerDay += r.totalBytesPerDay();
        bytesPerRecordingDay += r.bytesPerRecordingDay;
        if (r.diskForTarget) {
            diskBytes += r.diskForTarget->bytes;
            diskSoldTB += *r.diskForTargetSoldTB;
        }
        if (r.meetsTarget) {
            ++t.withTarget;
            ++(*r.meetsTarget ? t.meetTarget : t.missTarget);
            t.withoutRecommendation += !r.recommended;
        }
        // Every disk the recorder takes: parity and spares too.
        if (r.recommended) disks[r.recommended->soldTB] += r.recommended->storage().bays();
    }
    // In the units and the order of operations of the recorders' own figures.
    t.megabytesPerHour = InMegabytes(bytesPerHour);
    t.gigabytesPerDay = InGigabytes(bytesPerDay);
    t.gigabytesPerRecordingDay = InGigabytes(bytesPerRecordingDay);
    t.megabitsPerSecond = MegabitsPerSecond(bytesPerHour);
    t.diskForTargetGB = InGigabytes(diskBytes);
    t.diskForTargetTB = t.diskForTargetGB * kPerKibi;
    t.diskForTargetSoldTB = diskSoldTB;
    t.megabytesPerHourText = Figure(t.megabytesPerHour);
    t.gigabytesPerDayText = Figure(t.gigabytesPerDay);
    t.gigabytesPerRecordingDayText = RoundedUpText(t.gigabytesPerRecordingDay);
    t.megabitsPerSecondText = RoundedUpText(t.megabitsPerSecond);
    t.diskForTargetGBText = Figure(t.diskForTargetGB);
    t.diskForTargetTBText = Figure(t.diskForTargetTB);
    const std::string continuous = RoundedUpText(diskBytes / kBytesPerSoldTB);
    t.diskForTargetText = RoundedUpText(diskSoldTB) + " TB" +
                          (bytesPerRecordingDay != bytesPerDay ? " (continuous: " + continuous + " TB)" : "");
    if (prices) t.price = 0;
    for (const auto& [tb, count] : disks) {
        PartsLine line{tb, count, std::nullopt, std::nullopt};
        if (prices) {
            const auto unit = prices->perSoldTB.find(tb);
            if (unit != prices->perSoldTB.end()) {
                line.unitPrice = unit->second;
                line.price = count * unit->second;
                *t.price += *line.price;
            } else {
                t.unpricedDisks += count;
            }
        }
        if (!t.partsListText.empty()) t.partsListText += ", ";
        t.partsListText += std::to_string(count) + " \u00d7 " + std::to_string(tb) + " TB";
        t.parts.push_back(line);
    }
    if (prices) {
        for (const PriceLine& line : prices->lines) t.linesPrice += line.quantity * line.unitPrice;
        // A partial sum is no net: where a disk has no price there is none.
        if (t.unpricedDisks == 0) {
            t.net = *t.price + t.linesPrice;
            t.vat = VatOf(*t.net, prices->vatHundredths.value_or(0));
            t.gross = *t.net + *t.vat;
        }
    }
    return t;
}

}  // namespace

// The custom size that holds disks sold as `tb` TB, as the field shows a
// number the form has read: S x 10^12 / 1024^3 GB in its fifteen significant
// digits. (Both products are exact in a double; the text is what a user would
// type after reading the field.)
std::wstring SoldCustomSizeText(int tb) { return FormatGeneral(tb * kBytesPerSoldTB / kBytesPerGB, kFieldPrecision); }

double DaysAtRecordingTime(double fullRecordHours, double fullRecordDays, double recordingHours) {
    return recordingHours == kMaxHoursPerDay ? fullRecordDays : fullRecordHours / recordingHours;
}

double RecordingTime::HoursOf(std::size_t camera) const {
    if (camera < cameraHoursPerDay.size() && cameraHoursPerDay[camera]) return *cameraHoursPerDay[camera];
    return hoursPerDay;
}

int RecordingTime::PercentOf(std::size_t camera) const {
    if (camera < cameraEventPercent.size() && cameraEventPercent[camera]) return *cameraEventPercent[camera];
    return eventPercent;
}

namespace {

// For the form's estimate and the network's alike, which hold the same
// figures under the same names.
template <typename Estimate>
bool CamerasOwnTimes(const Estimate& e, const RecordingTime& time) {
    for (std::size_t c = 0; c < e.bytesPerHour.size(); ++c) {
        if (e.bytesPerHour[c] > 0 && time.CameraHours(c) != time.RecorderHours()) return true;
    }
    return false;
}

// Each camera's bytes an hour times the hours it records, summed in camera order.
template <typename Estimate>
double CamerasBytesADay(const Estimate& e, const RecordingTime& time) {
    double bytes = 0.0;
    for (std::size_t c = 0; c < e.bytesPerHour.size(); ++c) bytes += e.bytesPerHour[c] * time.CameraHours(c);
    return bytes;
}

template <typename Estimate>
double DaysOf(const Estimate& e, const RecordingTime& time) {
    if (!CamerasOwnTimes(e, time)) return DaysAtRecordingTime(e.fullRecordHours, e.fullRecordDays, time.RecorderHours());
    return e.hddCapacityBytes / CamerasBytesADay(e, time);
}

template <typename Estimate>
double BytesADay(const Estimate& e, const RecordingTime& time) {
    if (CamerasOwnTimes(e, time)) return CamerasBytesADay(e, time);
    const double hours = time.RecorderHours();
    return hours == kMaxHoursPerDay ? e.totalBytesPerDay : e.totalBytesPerHour * hours;
}

}  // namespace

bool RecordingTime::OwnTimes(const RecordingEstimate& e) const { return CamerasOwnTimes(e, *this); }
bool RecordingTime::OwnTimes(const NetworkEstimate& e) const { return CamerasOwnTimes(e, *this); }
double DaysAtTime(const RecordingEstimate& e, const RecordingTime& time) { return DaysOf(e, time); }
double DaysAtTime(const NetworkEstimate& e, const RecordingTime& time) { return DaysOf(e, time); }
double BytesPerRecordingDay(const RecordingEstimate& e, const RecordingTime& time) { return BytesADay(e, time); }
double BytesPerRecordingDay(const NetworkEstimate& e, const RecordingTime& time) { return BytesADay(e, time); }

double RecorderQuote::cameraBytesPerHour(std::size_t row) const {
    const auto camera = static_cast<std::size_t>(cameras[row].camera - 1);
    return isNetwork() ? network.bytesPerHour[camera] : estimate().bytesPerHour[camera];
}

NetworkEstimate WithUsableTB(const NetworkEstimate& estimate, int usableTB) {
    NetworkEstimate e = estimate;
    e.hddCapacityBytes = CustomCapacityBytes(ParseLeadingDecimal(SoldCustomSizeText(usableTB)).value());
    e.fullRecordHours = e.hddCapacityBytes / e.totalBytesPerHour;
    e.fullRecordDays = e.hddCapacityBytes / e.totalBytesPerDay;
    return e;
}

std::int64_t VatOf(std::int64_t net, int rate) {
    // net x rate / 10^4 in two parts, so that no product leaves 64 bits.
    constexpr std::int64_t kWhole = 10000;
    return net / kWhole * rate + (net % kWhole * rate + kWhole / 2) / kWhole;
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
        if (r.hoursPerDay == recorder.hoursPerDay && r.eventPercent == recorder.eventPercent &&
            r.bays == recorder.bays && r.ownTarget == recorder.targetDays.has_value() &&
            r.targetDays == wanted && r.storage == recorder.storage &&
            r.time.cameraHoursPerDay == recorder.cameraHoursPerDay &&
            r.time.cameraEventPercent == recorder.cameraEventPercent && r.kind == recorder.kind &&
            r.networkCameras == recorder.networkCameras && r.settingsJson == recorder.settingsJson) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

Quote ComputeQuote(QuoteDocument document, const Quote* previous) {
    Quote quote;
    quote.recorders.reserve(document.recorders.size());
    for (std::size_t i = 0; i < document.recorders.size(); ++i) {
        const QuoteRecorder& recorder = document.recorders[i];
        // (No reallocation: the reserve above holds every recorder.)
        const RecorderQuote* same = Computed(quote.recorders, recorder, document.targetDays);
        // Prices choose among disks: a quote of other prices is no guide.
        if (same == nullptr && previous != nullptr && previous->document.prices == document.prices) {
            same = Computed(previous->recorders, recorder, document.targetDays);
        }
        if (same != nullptr) {
            quote.recorders.push_back(*same);
            quote.recorders.back().name = recorder.name;
            if (recorder.kind == RecorderKind::Form) NameCameras(quote.recorders.back(), recorder.cameraNames);
            continue;
        }
        quote.recorders.push_back(
            QuoteOne(recorder, document.targetDays, document.prices, "recorders[" + std::to_string(i) + "]",
                     quote.recorders));
    }
    quote.totals = AddUp(quote.recorders, document.prices);
    quote.document = std::move(document);
    return quote;
}

}  // namespace mevrolt::quote
