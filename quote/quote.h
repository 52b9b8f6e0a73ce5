// The quote computed: each recorder of a quote document run through its own
// form session, as a user would set the window, and the disks as sold run
// through the same session with the custom size each one holds. Every
// figure and text is one the window shows for those choices; the project
// totals add the recorders' figures up. This header holds the quote's data
// and its compute; its words are quote_words.h, and each writer has a header
// of its own (quote_text.h, quote_csv.h, quote_cameras_csv.h, quote_json.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/disk_sizing.h"
#include "quote/quote_document.h"
#include "quote/storage.h"
#include "session/report_rows.h"
#include "session/result_document.h"

namespace mevrolt::quote {

// Disks as sold holding `soldTB` TB in all (one disk, or several that add
// up), as the form reports it for the custom size that holds their bytes.
struct SoldDisk {
    int soldTB = 0;
    std::string customSizeText;  // what is typed into the custom size field, "3725.29029846191"
    double capacityGB = 0.0;
    std::string capacityText;  // as a report figure, "3,725.29"
    double fullRecordHours = 0.0;
    double fullRecordDays = 0.0;
    // The quote's own texts of the full-record times, rounded down ("16.09
    // Day" for 16.0997), and the form's, rounded as the window rounds.
    std::string fullRecordHoursText;
    std::string fullRecordDaysText;
    std::string formFullRecordHoursText;
    std::string formFullRecordDaysText;
    double days = 0.0;     // at the recorder's recording time
    std::string daysText;  // rounded down, "128.79 Day"
};

// The disk the recorder's settings choose, judged as sold: a preset "N TB"
// is the disk sold as N TB, a custom size the form's GB as typed.
struct ChosenDisk {
    std::optional<int> soldTB;
    std::optional<double> customGB;  // 1 GB = 1024^3 bytes, as the recorder counts
    std::string text;                // "2 TB", "custom 750 GB as the recorder counts it"
    double fullRecordDays = 0.0;     // continuous
    double days = 0.0;               // at the recording time
    std::string fullRecordDaysText;  // rounded down, "32.19 Day"
    std::string daysText;
};

// k disks of one size as sold, for a recorder's bays, at its RAID level
// and with its hot spares.
struct RecommendedDisks {
    int count = 0;
    int soldTB = 0;
    SoldDisk together;                      // the usable capacity they make
    std::optional<std::int64_t> price;      // in hundredths, where the size has one: every disk, spares too
    Raid raid = Raid::None;
    int hotSpares = 0;
    Storage storage() const { return {count, soldTB, raid, hotSpares}; }
};

// A network recorder's figures, kept as the form's estimate keeps a form's:
// each camera's bytes an hour (exact: whole bytes within a double's 53 bits),
// their sums, and the capacity of a disk and its full-record times.
struct NetworkEstimate {
    std::vector<double> bytesPerHour;  // by camera, 0 for one that is off
    double totalBytesPerHour = 0.0;
    double totalBytesPerDay = 0.0;
    double hddCapacityBytes = 0.0;
    double fullRecordHours = 0.0;
    double fullRecordDays = 0.0;
};

// When a recorder and each of its cameras record: hours a day times the
// share of them that records, a camera's own hours or share in place of its
// recorder's where it has one.
struct RecordingTime {
    double hoursPerDay = kMaxHoursPerDay;
    int eventPercent = 100;
    std::vector<std::optional<double>> cameraHoursPerDay;  // by camera, as the document gives them
    std::vector<std::optional<int>> cameraEventPercent;
    bool operator==(const RecordingTime&) const = default;

    double RecorderHours() const { return hoursPerDay * eventPercent / 100.0; }
    // A camera's (from 0) hours a day and share, its own or its recorder's,
    // and the hours it records a day.
    double HoursOf(std::size_t camera) const;
    int PercentOf(std::size_t camera) const;
    double CameraHours(std::size_t camera) const { return HoursOf(camera) * PercentOf(camera) / 100.0; }
    // Whether a camera that records does so at other hours than its recorder.
    bool OwnTimes(const RecordingEstimate& estimate) const;
    bool OwnTimes(const NetworkEstimate& estimate) const;
};

// The network estimate with `usableTB` TB as sold for its disk: the bytes the
// form counts for the custom size that holds them, and the full-record
// times on them.
NetworkEstimate WithUsableTB(const NetworkEstimate& estimate, int usableTB);

// The days a capacity holds, as the form estimated it, at a recording time:
// the recorder's (DaysAtRecordingTime) where no recording camera has its
// own, else its bytes over the sum of each camera's bytes an hour times its
// hours.
double DaysAtTime(const RecordingEstimate& estimate, const RecordingTime& time);
double DaysAtTime(const NetworkEstimate& estimate, const RecordingTime& time);
// The bytes the cameras record in a day at that time.
double BytesPerRecordingDay(const RecordingEstimate& estimate, const RecordingTime& time);
double BytesPerRecordingDay(const NetworkEstimate& estimate, const RecordingTime& time);

struct FitAdvice;  // quote/fit_target.h

struct RecorderQuote {
    std::string name;
    RecorderKind kind = RecorderKind::Form;
    // A network recorder's cameras as the document gives them, and its
    // figures; it has no form (its `state`, `model`, `reportText` and
    // `summary` stay empty) and is always computed.
    std::vector<NetworkCamera> networkCameras;
    NetworkEstimate network;
    session::CalculationOutcome outcome;
    FormState state;                // the form after CALCULATE for the settings alone
    std::string model;              // the model list's item
    std::vector<session::CameraRow> cameras;  // the rows the channel count shows
    std::vector<std::string> cameraNames;        // of the rows shown: the document's, else "CAM 01"
    std::vector<double> cameraMegabitsPerSecond;  // of the rows shown, while recording
    int camerasRecording = 0;
    std::string reportText;         // the text report, as mevrolt-calc prints it
    // The Total Report's lines as the window labels them, label and text.
    std::vector<std::pair<std::string, std::string>> summary;
    const RecordingEstimate& estimate() const { return state.estimate; }
    std::optional<double> targetDays;  // its own, else the project's
    bool ownTarget = false;
    std::optional<DiskNeed> diskForTarget;  // continuous, in the form's units
    std::optional<double> diskForTargetSoldTB;  // at the recording time, TB as sold
    std::optional<bool> meetsTarget;  // on the chosen disk, at the recording time
    ChosenDisk chosen;
    std::vector<SoldDisk> disksAsSold;
    std::optional<RecommendedDisks> recommended;
    // Where no disks the bays take reach the target: the most they hold.
    std::optional<RecommendedDisks> mostThatFits;
    // The storage as fitted, where the document gives it, and what its
    // usable capacity holds; the chosen disk is then this storage.
    std::optional<Storage> storage;
    std::optional<SoldDisk> fitted;
    RecordingTime time;
    std::vector<double> cameraRecordingHours;  // of the rows shown, a day
    double hoursPerDay = kMaxHoursPerDay;
    int eventPercent = 100;
    int bays = 1;
    double recordingHours = kMaxHoursPerDay;  // a day: hours x percent / 100
    double bytesPerRecordingDay = 0.0;
    double megabitsPerSecond = 0.0;
    std::optional<double> daysAtSchedule;  // full-record hours over the hours a day, below 24
    std::string daysAtScheduleText;        // rounded down
    std::string settingsJson;  // what the figures were computed from
    // What to change to meet the target, once AdviseQuote has said it: for a
    // recorder computed with a target, else none. Shared by the recorders a
    // quote takes from an alike one, whose advice is the same.
    std::shared_ptr<const FitAdvice> fit;

    // The form computed figures (a number request for an unused preset size
    // still computes); otherwise `outcome.messages` says why not.
    bool computed() const { return outcome.computed; }
    // Every camera is off: no disk fills, and no target is met or missed.
    bool nothingRecords() const { return computed() && camerasRecording == 0; }
    // Some camera records less than all day: the days at the recording time
    // differ from the continuous ones.
    bool recordsPartOfTheDay() const { return recordingHours < kMaxHoursPerDay || (computed() && ownTimes()); }
    bool isNetwork() const { return kind == RecorderKind::Network; }
    // The figures of either kind: the form's estimate, or the network's.
    double totalBytesPerHour() const { return isNetwork() ? network.totalBytesPerHour : estimate().totalBytesPerHour; }
    double totalBytesPerDay() const { return isNetwork() ? network.totalBytesPerDay : estimate().totalBytesPerDay; }
    double fullRecordDays() const { return isNetwork() ? network.fullRecordDays : estimate().fullRecordDays; }
    // Of a camera shown (a row of `cameras`).
    double cameraBytesPerHour(std::size_t row) const;
    // Whether a camera that records does so at other hours than its recorder.
    bool ownTimes() const { return isNetwork() ? time.OwnTimes(network) : time.OwnTimes(estimate()); }
    std::optional<int> recommendedSoldTB() const {
        return recommended ? std::optional<int>(recommended->soldTB) : std::nullopt;
    }
};

// The recommended disks of a project, by size.
struct PartsLine {
    int soldTB = 0;
    int count = 0;
    std::optional<std::int64_t> unitPrice;  // hundredths
    std::optional<std::int64_t> price;      // count x unit price
};

struct QuoteTotals {
    int recorders = 0;
    int refused = 0;
    int camerasRecording = 0;
    double megabytesPerHour = 0.0;
    double gigabytesPerDay = 0.0;
    std::string megabytesPerHourText;
    std::string gigabytesPerDayText;
    double gigabytesPerRecordingDay = 0.0;  // at each recorder's recording time
    std::string gigabytesPerRecordingDayText;  // rounded up
    double megabitsPerSecond = 0.0;
    std::string megabitsPerSecondText;  // rounded up
    int withTarget = 0;            // judged: computed, with a target, something recording
    double diskForTargetGB = 0.0;  // over the recorders with a target, continuous
    double diskForTargetTB = 0.0;
    std::string diskForTargetGBText;
    std::string diskForTargetTBText;
    double diskForTargetSoldTB = 0.0;  // at the recording times, TB as sold
    std::string diskForTargetText;     // "3.61 TB (continuous: 3.61 TB)"
    int meetTarget = 0;
    int missTarget = 0;
    int nothingRecords = 0;
    int withoutRecommendation = 0;  // a target no disks the bays take reach
    std::vector<PartsLine> parts;   // largest size first
    std::string partsListText;      // "7 × 12 TB, 5 × 4 TB"
    std::optional<std::int64_t> price;  // the priced disks' sum, with a price table
    int unpricedDisks = 0;
    // With a price table: the lines besides the disks, and, where every disk
    // has a price, the net (disks and lines), the VAT on it (rounded half up
    // to the hundredth) and the gross, all in hundredths.
    std::int64_t linesPrice = 0;
    std::optional<std::int64_t> net;
    std::optional<std::int64_t> vat;
    std::optional<std::int64_t> gross;
};

struct Quote {
    QuoteDocument document;
    std::vector<RecorderQuote> recorders;
    QuoteTotals totals;
};

// Throws InputError naming the recorder's key ("recorders[2].settings.model 7:
// ...") where its settings name a choice the form does not offer. A form that
// refuses to calculate (the recorder's limit, the number request) is no
// error: the recorder's quote says so.
//
// With a `previous` quote, a recorder whose settings, target and hours equal
// one of its recorders' takes that recorder's figures (the form gives the
// same figures for the same choices): the page recomputes only what changed.
Quote ComputeQuote(QuoteDocument document, const Quote* previous = nullptr);

// The days a capacity holds at a recording time of `recordingHours` a day:
// the form's own full-record days for continuous recording, else its hours
// over the hours that record.
double DaysAtRecordingTime(double fullRecordHours, double fullRecordDays, double recordingHours);
// What is typed into the custom size field for disks sold as `soldTB` TB in
// all: S x 10^12 / 1024^3 GB as the field shows a number, "3725.29029846191".
std::wstring SoldCustomSizeText(int soldTB);

// The VAT on a net amount at a rate in hundredths of a percent, in
// hundredths rounded half up; exact for every net a quote can hold.
std::int64_t VatOf(std::int64_t net, int rateHundredths);

// Megabits (10^6 bits) a second of a rate in bytes an hour.
inline double MegabitsPerSecond(double bytesPerHour) { return bytesPerHour * 8.0 / 3.6e9; }

}  // namespace mevrolt::quote
