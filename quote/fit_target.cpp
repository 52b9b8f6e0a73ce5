// The search behind Fit the target. It works on the settings the form holds
// for the recorder, with the disk as the quote judges it (a preset as the
// disk sold at that size, a custom size as typed), and asks the engine's own
// estimate and limit check, as CALCULATE does, for each candidate: a few
// hundred of them cost less than starting one form. Every option it keeps is
// then written as a compact settings document and applied to a form along
// the user's steps (the model's lists, the ALL row, the limit check), and
// the option's figures are that form's.
#include "quote/fit_target.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "engine/estimate.h"
#include "engine/limit_check.h"
#include "engine/number_text.h"
#include "engine/rate_tables.h"
#include "form/recorder.h"
#include "io/input_error.h"
#include "io/utf8.h"
#include "quote/quote_words.h"
#include "session/compact_settings.h"
#include "session/form_session.h"
#include "session/settings_fields.h"

namespace mevrolt::quote {

using io::InputError;
using io::ToUtf8;
using session::CompactSettingsDocument;
using session::FormSession;
using session::ParseSettingsDocument;
using session::kCameraFields;
using session::kFirstAllKey;
using session::kFirstCameraColumnKey;
using session::kHeadFields;

namespace {

using Kind = FitOption::Kind;

// The columns people lower on purpose, in the form's order. Motion is left
// alone: it describes the scene, not a choice of the installer's.
// The form's columns by position: resolution, quality, motion, frame rate, audio.
constexpr std::array<std::size_t, 4> kLowered = {0, 1, 3, 4};
constexpr std::array<const char*, kColumns> kColumnLabels = {"Resolution", "Quality", "Motion", "FPS",
                                                                      "Audio"};

std::int32_t CameraSettings::*CameraMember(std::size_t column) {
    return kCameraFields[kFirstCameraColumnKey + column].member;
}
std::int32_t RecordingSettings::*AllMember(std::size_t column) { return kHeadFields[kFirstAllKey + column].member; }

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string DownTime(double days) { return std::isfinite(days) ? RoundedDownText(days) + " Day" : std::string("-"); }

// "1", "1 and 2", "1, 2, 5 and 9".
std::string CameraList(const std::vector<std::size_t>& cameras) {
    std::string out;
    for (std::size_t k = 0; k < cameras.size(); ++k) {
        out += (k == 0 ? "" : k + 1 == cameras.size() ? " and " : ", ") + std::to_string(cameras[k] + 1);
    }
    return out;
}

// What the form computes for a choice of settings: CALCULATE's checks and
// figures, with the days at the recording time.
struct Outcome {
    RecordingEstimate estimate;
    double days = 0.0;
};

// The disks are a storage at the recorder's level and spares; what it holds
// is its usable capacity, as one custom size.
using Disks = Storage;

// A column's choices ordered by what they cost: Cost(v, i) is camera i's
// bytes an hour with choice v (the rest of its settings as they are),
// `steps` the choices from the costliest down.
struct Column {
    std::size_t column = 0;
    std::vector<std::string> items;
    std::vector<std::array<double, kCameraCount>> cost;
    std::vector<std::int32_t> steps;

    double Cost(std::int32_t choice, std::size_t camera) const {
        return cost[static_cast<std::size_t>(choice)][camera];
    }
    const std::string& Item(std::int32_t choice) const { return items[static_cast<std::size_t>(choice)]; }
    std::string Label() const { return kColumnLabels[column]; }
};

// A change that meets the target (or is tried for a pair), with what the
// search found for it.
struct Found {
    FitOption option;
    std::optional<std::wstring> customText;
    Outcome outcome;
    RecordingTime time;
};

class Search {
public:
    Search(const RecorderQuote& r, const QuoteRecorder& asked) : r_(r), target_(*r.targetDays) {
        base_ = r.state.settings;
        if (r.chosen.soldTB) {
            customText_ = SoldCustomSizeText(*r.chosen.soldTB);
            base_.hddSizeMode = 1;
            base_.customSizeGb = *ParseLeadingDecimal(*customText_);
        } else {
            customText_ = asked.settings.customText;
        }
        askedCustomText_ = asked.settings.customText;
        if (r.storage) {
            customText_ = SoldCustomSizeText(r.storage->usableTB());
            base_.hddSizeMode = 1;
            base_.customSizeGb = *ParseLeadingDecimal(*customText_);
        }
        ComputeEstimate(base_, baseEstimate_);
        const int shown = CameraCountForChannelMode(base_.channelMode);
        for (std::size_t i = 0; i < static_cast<std::size_t>(shown); ++i) {
            if (base_.cameras[i].enabled == 1) recording_.push_back(i);
        }
        // The lists as the model leaves them: what the form offers.
        FormSession work;
        work.Apply(asked.settings);
        for (const std::size_t c : kLowered) {
            columns_.push_back(MakeColumn(c, work.model().Items(ListRef::All(static_cast<int>(c)))));
        }
        // More or larger disks at the recorder's level and with its spares:
        // the advice never lowers either.
        const Raid raid = r.storage ? r.storage->raid : Raid::None;
        const int spares = r.storage ? r.storage->hotSpares : 0;
        for (int k = 1; k + spares <= r.bays; ++k) {
            if (!TakesDisks(raid, k)) continue;
            for (const int tb : kSoldSizesTB) disks_.push_back({k, tb, raid, spares});
        }
        // By usable capacity; of the ways to make one, the fewest disks.
        std::stable_sort(disks_.begin(), disks_.end(),
                         [](const Disks& a, const Disks& b) { return a.usableTB() < b.usableTB(); });
        disks_.erase(std::unique(disks_.begin(), disks_.end(),
                                 [](const Disks& a, const Disks& b) { return a.usableTB() == b.usableTB(); }),
                     disks_.end());
        TimeSteps();
    }

    std::vector<Found> Singles() const;
    std::optional<Found> BestPair() const;
    std::optional<FitOption> Checked(Found found);

private:
    Column MakeColumn(std::size_t column, items::Texts items) const;
    void TimeSteps();
    std::optional<Outcome> Evaluate(const RecordingSettings& s, const RecordingTime& time) const;
    bool Meets(const RecordingSettings& s, const RecordingTime& time) const {
        const std::optional<Outcome> o = Evaluate(s, time);
        return o && o->days >= target_;
    }
    double SizeGb(const Disks& d) const { return *ParseLeadingDecimal(SoldCustomSizeText(d.usableTB())); }
    RecordingSettings WithDisks(RecordingSettings s, const Disks& d) const {
        s.customSizeGb = SizeGb(d);
        return s;
    }
    RecordingSettings Capped(RecordingSettings s, const Column& col, std::int32_t choice) const;
    // The recording time at a step: the recorder's hours and share changed,
    // the cameras' own kept.
    RecordingTime Hours(std::size_t step) const {
        RecordingTime time = r_.time;
        time.hoursPerDay = times_[step].first;
        time.eventPercent = times_[step].second;
        return time;
    }
    Found Make(Kind kind, std::string change, const RecordingSettings& s, std::optional<Disks> disks,
               std::optional<std::size_t> time) const;
    std::string CapText(const Column& col, std::int32_t choice) const;
    std::string TimeText(std::size_t step) const;
    std::optional<Found> Costliest(const Column& col, std::int32_t choice, const RecordingSettings& capped) const;
    // Bytes an hour the change saves.
    double Saved(const Found& f) const {
        return baseEstimate_.totalBytesPerHour - f.outcome.estimate.totalBytesPerHour;
    }

    const RecorderQuote& r_;
    double target_;
    RecordingSettings base_;
    std::optional<std::wstring> customText_;
    std::optional<std::wstring> askedCustomText_;  // the form's own, as typed
    RecordingEstimate baseEstimate_;
    std::vector<std::size_t> recording_;  // the cameras shown that record
    std::vector<Column> columns_;
    std::vector<Disks> disks_;
    std::vector<std::pair<double, int>> times_;  // hours a day, percent: the least change first
};

Column Search::MakeColumn(std::size_t column, items::Texts items) const {
    Column col;
    col.column = column;
    std::vector<double> total;
    for (std::int32_t v = 0; v < static_cast<std::int32_t>(items.size()); ++v) {
        col.items.push_back(ToUtf8(items[static_cast<std::size_t>(v)]));
        RecordingSettings s = base_;
        for (const std::size_t i : recording_) s.cameras[i].*CameraMember(column) = v;
        RecordingEstimate e;
        ComputeEstimate(s, e);
        col.cost.push_back(e.bytesPerHour);
        total.push_back(e.totalBytesPerHour);
        col.steps.push_back(v);
    }
    std::stable_sort(col.steps.begin(), col.steps.end(), [&](std::int32_t a, std::int32_t b) {
        return total[static_cast<std::size_t>(a)] > total[static_cast<std::size_t>(b)];
    });
    return col;
}

// With event recording the share of the hours changes, else the hours.
std::vector<std::pair<double, int>> TimeStepsOf(const RecorderQuote& r) {
    std::vector<std::pair<double, int>> steps;
    if (r.eventPercent < 100) {
        for (int p = r.eventPercent - 1; p >= 1; --p) steps.emplace_back(r.hoursPerDay, p);
        return steps;
    }
    for (double h = std::ceil(r.hoursPerDay) - 1; h >= 1; --h) steps.emplace_back(h, 100);
    return steps;
}

void Search::TimeSteps() { times_ = TimeStepsOf(r_); }

std::optional<Outcome> Search::Evaluate(const RecordingSettings& s, const RecordingTime& time) const {
    if (CheckRecordingLimit(s) != -1) return std::nullopt;
    Outcome o;
    ComputeEstimate(s, o.estimate);
    o.days = DaysAtTime(o.estimate, time);
    return o;
}

// "At most Y": each recording camera whose choice costs more than Y takes Y.
// Where that leaves every recording camera at Y, the user's one step is the
// ALL row, which sets every camera.
RecordingSettings Search::Capped(RecordingSettings s, const Column& col, std::int32_t choice) const {
    const auto member = CameraMember(col.column);
    bool allAtChoice = true;
    for (const std::size_t i : recording_) {
        std::int32_t& value = s.cameras[i].*member;
        if (col.Cost(value, i) > col.Cost(choice, i)) value = choice;
        allAtChoice = allAtChoice && value == choice;
    }
    if (allAtChoice) {
        s.*AllMember(col.column) = choice;
        for (CameraSettings& camera : s.cameras) camera.*member = choice;
    }
    return s;
}

std::string Search::CapText(const Column& col, std::int32_t choice) const {
    const bool cheapest = choice == col.steps.back();
    return col.Label() + (cheapest ? " " : " at most ") + col.Item(choice) + " on every camera";
}

// A step of the recording time in words: "40% of the hours recording (events)", "3 hours a day".
std::string TimeStepText(const std::pair<double, int>& step) {
    const auto [hours, percent] = step;
    if (percent < 100) return std::to_string(percent) + "% of the hours recording (events)";
    return hours == 1 ? "1 hour a day" : DaysText(hours) + " hours a day";
}

std::string Search::TimeText(std::size_t step) const { return TimeStepText(times_[step]); }

std::string DisksText(const Disks& d) {
    if (d.raid != Raid::None || d.hotSpares > 0) return StorageText(d);
    return d.disks == 1 ? std::to_string(d.soldTB) + " TB disk"
                        : std::to_string(d.disks) + " \u00d7 " + std::to_string(d.soldTB) + " TB disks";
}

Found Search::Make(Kind kind, std::string change, const RecordingSettings& s, std::optional<Disks> disks,
                   std::optional<std::size_t> time) const {
    Found f;
    f.option.kind = kind;
    f.option.change = std::move(change);
    f.option.settings = disks ? WithDisks(s, *disks) : s;
    f.option.changesSettings = !(s == base_);
    f.option.hoursPerDay = time ? times_[*time].first : r_.hoursPerDay;
    f.option.eventPercent = time ? times_[*time].second : r_.eventPercent;
    if (disks) {
        f.option.diskCount = disks->disks;
        f.option.diskSoldTB = disks->soldTB;
        f.option.storage = *disks;
        f.customText = SoldCustomSizeText(disks->usableTB());
    } else {
        f.customText = customText_;
    }
    f.time = time ? Hours(*time) : r_.time;
    f.outcome = *Evaluate(f.option.settings, f.time);
    return f;
}

// The index of the first of `count` steps that meets the target, if any:
// each step changes more than the one before it.
std::optional<std::size_t> FirstMeeting(std::size_t count, const std::function<bool(std::size_t)>& meets) {
    for (std::size_t k = 0; k < count; ++k) {
        if (meets(k)) return k;
    }
    return std::nullopt;
}

// Each change alone: the disk the quote recommends, the recording time,
// then each column's smallest step down, as a cap on every camera and on
// only the cameras that cost most.
// The cap `capped` (at `choice`) on only the cameras that cost most: the
// fewest of those it changes, costliest first (ties by number), that meet
// the target; none where it takes all of them.
std::optional<Found> Search::Costliest(const Column& col, std::int32_t choice, const RecordingSettings& capped) const {
    std::vector<std::size_t> changed;
    for (const std::size_t i : recording_) {
        if (capped.cameras[i] != base_.cameras[i]) changed.push_back(i);
    }
    std::stable_sort(changed.begin(), changed.end(), [&](std::size_t a, std::size_t b) {
        return baseEstimate_.bytesPerHour[a] > baseEstimate_.bytesPerHour[b];
    });
    const auto member = CameraMember(col.column);
    RecordingSettings some = base_;
    for (std::size_t k = 0; k + 1 < changed.size(); ++k) {
        some.cameras[changed[k]].*member = choice;
        if (!Meets(some, r_.time)) continue;
        std::vector<std::size_t> cameras(changed.begin(), changed.begin() + static_cast<std::ptrdiff_t>(k + 1));
        std::sort(cameras.begin(), cameras.end());
        const std::int32_t from = base_.cameras[cameras[0]].*member;
        const bool alike = std::all_of(cameras.begin(), cameras.end(),
                                       [&](std::size_t i) { return base_.cameras[i].*member == from; });
        const std::string where = (cameras.size() == 1 ? " on camera " : " on cameras ") + CameraList(cameras);
        return Make(Kind::Picture,
                    col.Label() + (alike ? " " + col.Item(from) + " \u2192 " : " at most ") + col.Item(choice) + where,
                    some, std::nullopt, std::nullopt);
    }
    return std::nullopt;
}

// Each change alone: the disk the quote recommends, the recording time,
// then each column's smallest step down, as a cap on every camera and on
// only the cameras that cost most, by the MB/hour they save.
std::vector<Found> Search::Singles() const {
    std::vector<Found> found;
    if (r_.recommended) {
        const Disks d = r_.recommended->storage();
        found.push_back(Make(Kind::Disk, DisksText(d), base_, d, std::nullopt));
    }
    if (const auto t = FirstMeeting(times_.size(), [&](std::size_t k) { return Meets(base_, Hours(k)); })) {
        found.push_back(Make(Kind::Time, TimeText(*t), base_, std::nullopt, t));
    }
    std::vector<Found> picture;
    for (const Column& col : columns_) {
        for (const std::int32_t choice : col.steps) {
            const RecordingSettings capped = Capped(base_, col, choice);
            if (capped == base_ || !Meets(capped, r_.time)) continue;
            if (std::optional<Found> some = Costliest(col, choice, capped)) picture.push_back(std::move(*some));
            picture.push_back(Make(Kind::Picture, CapText(col, choice), capped, std::nullopt, std::nullopt));
            break;
        }
    }
    std::stable_sort(picture.begin(), picture.end(), [&](const Found& a, const Found& b) { return Saved(a) < Saved(b); });
    for (Found& f : picture) found.push_back(std::move(f));
    return found;
}

// Two changes together: for each pair of kinds, the picture changed as
// little as meets the target with the other change at its most, then the
// other change as small as meets it with that picture (the smallest disk,
// the most hours); two picture changes, the pair of steps that saves the
// least. Of those, the one that saves the fewest MB/hour; on a tie the
// disk, then the time, before the picture.
std::optional<Found> Search::BestPair() const {
    std::optional<Found> best;
    const auto consider = [&](Found f) {
        if (!best || Saved(f) < Saved(*best)) best = std::move(f);
    };
    const auto join = [](const std::string& a, const std::string& b) {
        const std::string every = " on every camera";
        if (a.ends_with(every) && b.ends_with(every)) return a.substr(0, a.size() - every.size()) + " and " + b;
        return a + " and " + b;
    };
    // The least disk that meets the target with settings `s` at `hours`;
    // the most hours (the least time step) that meet it with `s`.
    const auto leastDisk = [&](const RecordingSettings& s, const RecordingTime& hours) {
        return *FirstMeeting(disks_.size(), [&](std::size_t k) { return Meets(WithDisks(s, disks_[k]), hours); });
    };
    const auto mostHours = [&](const RecordingSettings& s) {
        return *FirstMeeting(times_.size(), [&](std::size_t k) { return Meets(s, Hours(k)); });
    };
    if (!disks_.empty() && !times_.empty()) {
        const RecordingSettings largest = WithDisks(base_, disks_.back());
        if (FirstMeeting(times_.size(), [&](std::size_t k) { return Meets(largest, Hours(k)); })) {
            const std::size_t t = mostHours(largest);
            const std::size_t d = leastDisk(base_, Hours(t));
            consider(Make(Kind::Pair, join(DisksText(disks_[d]), TimeText(t)), base_, disks_[d], t));
        }
    }
    for (const Column& col : columns_) {
        const auto capped = [&](std::size_t k) { return Capped(base_, col, col.steps[k]); };
        if (!disks_.empty()) {
            if (const auto c = FirstMeeting(col.steps.size(), [&](std::size_t k) {
                    return Meets(WithDisks(capped(k), disks_.back()), r_.time);
                })) {
                const std::size_t d = leastDisk(capped(*c), r_.time);
                consider(Make(Kind::Pair, join(DisksText(disks_[d]), CapText(col, col.steps[*c])), capped(*c),
                              disks_[d], std::nullopt));
            }
        }
        if (!times_.empty()) {
            const RecordingTime least = Hours(times_.size() - 1);
            if (const auto c = FirstMeeting(col.steps.size(), [&](std::size_t k) { return Meets(capped(k), least); })) {
                const std::size_t t = mostHours(capped(*c));
                consider(Make(Kind::Pair, join(TimeText(t), CapText(col, col.steps[*c])), capped(*c), std::nullopt, t));
            }
        }
    }
    for (std::size_t a = 0; a < columns_.size(); ++a) {
        for (std::size_t b = a + 1; b < columns_.size(); ++b) {
            for (const std::int32_t x : columns_[a].steps) {
                const RecordingSettings first = Capped(base_, columns_[a], x);
                if (first == base_) continue;
                for (const std::int32_t y : columns_[b].steps) {
                    const RecordingSettings both = Capped(first, columns_[b], y);
                    if (both == first || !Meets(both, r_.time)) continue;
                    consider(Make(Kind::Pair, join(CapText(columns_[a], x), CapText(columns_[b], y)), both,
                                  std::nullopt, std::nullopt));
                    break;  // a deeper step of the second saves more
                }
            }
        }
    }
    return best;
}

// The option as the form takes it: its compact document applied to a fresh
// form along the user's steps, CALCULATE pressed, its figures read. None
// where the form refuses it.
std::optional<FitOption> Search::Checked(Found found) {
    FitOption o = std::move(found.option);
    o.settingsJson = CompactSettingsDocument(o.settings, found.customText);
    FormSession work;
    try {
        work.Apply(ParseSettingsDocument(o.settingsJson));
    } catch (const InputError&) {
        return std::nullopt;
    }
    if (!work.Calculate().computed) return std::nullopt;
    const RecordingEstimate& e = work.state().estimate;
    o.days = DaysAtTime(e, found.time);
    if (!SameBits(o.days, found.outcome.days) ||
        !SameBits(e.totalBytesPerHour, found.outcome.estimate.totalBytesPerHour)) {
        throw std::logic_error("the form's figures for the option " + o.change + " are not the search's");
    }
    o.daysText = DownTime(o.days);
    // The recorder's own disk keys: the option changes the storage or the
    // time beside the settings, never the form's HDD Size.
    RecordingSettings own = o.settings;
    own.hddSizeMode = r_.state.settings.hddSizeMode;
    own.hddPreset = r_.state.settings.hddPreset;
    own.customSizeGb = r_.state.settings.customSizeGb;
    o.recorderSettingsJson = CompactSettingsDocument(own, askedCustomText_);
    o.megabytesPerHourSaved = InMegabytes(baseEstimate_.totalBytesPerHour) - InMegabytes(e.totalBytesPerHour);
    o.megabytesPerHourSavedText = RoundedDownText(o.megabytesPerHourSaved);
    return o;
}

// A network recorder's options: its disks and its recording time, as the
// form's recorder's are; the bitrates set are the installer's, and what a
// lower one would look like is nothing the quote knows.
class NetworkSearch {
public:
    explicit NetworkSearch(const RecorderQuote& r) : r_(r), target_(*r.targetDays), times_(TimeStepsOf(r)) {
        const Raid raid = r.storage->raid;
        const int spares = r.storage->hotSpares;
        for (int k = 1; k + spares <= r.bays; ++k) {
            if (!TakesDisks(raid, k)) continue;
            for (const int tb : kSoldSizesTB) disks_.push_back({k, tb, raid, spares});
        }
        std::stable_sort(disks_.begin(), disks_.end(),
                         [](const Disks& a, const Disks& b) { return a.usableTB() < b.usableTB(); });
    }

    std::vector<FitOption> Options(bool& pair) const {
        std::vector<FitOption> options;
        if (r_.recommended) {
            const Disks d = r_.recommended->storage();
            options.push_back(Make(Kind::Disk, DisksText(d), d, std::nullopt));
        }
        if (const auto t = FirstMeeting(times_.size(), [&](std::size_t k) { return Meets(*r_.storage, k); })) {
            options.push_back(Make(Kind::Time, TimeText(*t), std::nullopt, t));
        }
        if (!options.empty() || disks_.empty()) return options;
        // The most hours that meet the target on the largest disks, then the
        // least disks that meet it at those hours.
        if (const auto t = FirstMeeting(times_.size(), [&](std::size_t k) { return Meets(disks_.back(), k); })) {
            const std::size_t d = *FirstMeeting(disks_.size(), [&](std::size_t k) { return Meets(disks_[k], *t); });
            options.push_back(Make(Kind::Pair, DisksText(disks_[d]) + " and " + TimeText(*t), disks_[d], t));
            pair = true;
        }
        return options;
    }

private:
    RecordingTime Hours(std::optional<std::size_t> step) const {
        RecordingTime time = r_.time;
        if (step) {
            time.hoursPerDay = times_[*step].first;
            time.eventPercent = times_[*step].second;
        }
        return time;
    }
    double Days(const Disks& d, std::optional<std::size_t> step) const {
        return DaysAtTime(WithUsableTB(r_.network, d.usableTB()), Hours(step));
    }
    bool Meets(const Disks& d, std::size_t step) const { return Days(d, step) >= target_; }
    std::string TimeText(std::size_t step) const { return TimeStepText(times_[step]); }
    FitOption Make(Kind kind, std::string change, std::optional<Disks> disks, std::optional<std::size_t> step) const {
        FitOption o;
        o.kind = kind;
        o.change = std::move(change);
        o.hoursPerDay = step ? times_[*step].first : r_.hoursPerDay;
        o.eventPercent = step ? times_[*step].second : r_.eventPercent;
        if (disks) {
            o.diskCount = disks->disks;
            o.diskSoldTB = disks->soldTB;
            o.storage = *disks;
        }
        o.days = Days(disks.value_or(*r_.storage), step);
        o.daysText = DownTime(o.days);
        o.megabytesPerHourSavedText = RoundedDownText(o.megabytesPerHourSaved);
        return o;
    }

    const RecorderQuote& r_;
    double target_;
    std::vector<std::pair<double, int>> times_;
    std::vector<Disks> disks_;
};

}  // namespace

FitAdvice FitTarget(const RecorderQuote& r, const QuoteRecorder& asked) {
    if (!r.computed() || !r.targetDays) throw std::logic_error("advice for a recorder computed with a target only");
    FitAdvice advice;
    advice.targetDays = *r.targetDays;
    const std::string target = "the target of " + DaysText(*r.targetDays) + " days";
    if (r.nothingRecords()) {
        advice.summary = "Nothing records: every camera is off, so no disk fills and the target needs no change.";
        return advice;
    }
    advice.met = r.meetsTarget;
    const std::string now = r.chosen.daysText + " on the chosen disk";
    if (*advice.met) {
        advice.summary = "T" + target.substr(1) + " is met already: " + now + ".";
        return advice;
    }
    bool pair = false;
    if (r.isNetwork()) {
        advice.options = NetworkSearch(r).Options(pair);
    } else {
        Search search(r, asked);
        std::vector<Found> found = search.Singles();
        if (found.empty()) {
            if (std::optional<Found> two = search.BestPair()) {
                found.push_back(std::move(*two));
                pair = true;
            }
        }
        for (Found& f : found) {
            if (std::optional<FitOption> o = search.Checked(std::move(f))) advice.options.push_back(std::move(*o));
        }
    }
    const std::string wanted = target + " (" + now + ")";
    if (advice.options.empty()) {
        advice.summary = "Nothing meets " + wanted +
                         (r.isNetwork() ? ": not the largest disks the bays take, the least recording time, nor the two together."
                                        : ": not the largest disks the bays take, the least recording time, the lowest settings, "
                                          "nor two changes together.");
    } else {
        advice.summary = "To meet " + wanted + (pair ? ", no one change will do; change these two together:"
                                                    : ", change any one of these:");
    }
    return advice;
}

void AdviseQuote(Quote& quote) {
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        RecorderQuote& r = quote.recorders[i];
        if (r.fit || !r.computed() || !r.targetDays) continue;
        const QuoteRecorder& asked = quote.document.recorders[i];
        // An alike recorder's advice is this one's (the quote took its figures).
        for (std::size_t k = 0; k < i && !r.fit; ++k) {
            const RecorderQuote& o = quote.recorders[k];
            if (o.fit && o.settingsJson == r.settingsJson && o.targetDays == r.targetDays && o.time == r.time &&
                o.storage == r.storage && o.bays == r.bays && o.kind == r.kind && o.networkCameras == r.networkCameras) {
                r.fit = o.fit;
            }
        }
        if (!r.fit) r.fit = std::make_shared<const FitAdvice>(FitTarget(r, asked));
    }
}

QuoteRecorder AppliedOption(const QuoteRecorder& asked, const FitOption& option) {
    QuoteRecorder applied = asked;
    if (option.changesSettings) {
        applied.settingsJson = option.recorderSettingsJson;
        applied.settings = ParseSettingsDocument(applied.settingsJson);
    }
    applied.hoursPerDay = option.hoursPerDay;
    applied.eventPercent = option.eventPercent;
    if (option.storage) applied.storage = option.storage;
    return applied;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Disk: return "disk";
        case Kind::Time: return "time";
        case Kind::Picture: return "picture";
        case Kind::Pair: return "pair";
    }
    return "";
}

}  // namespace mevrolt::quote
