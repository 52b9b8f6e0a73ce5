// What the user asked the command-line program for, before any of it has
// been checked against the form's lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mevrolt::cli {

// Column order of the camera table: resolution, quality, motion, fps, audio.
inline constexpr std::array<const char*, 5> kColumnNames = {"resolution", "quality", "motion", "fps", "audio"};

struct CameraRequest {
    int camera = 0;                // 1 .. 16
    std::optional<bool> records;   // "on" / "off"
    std::array<std::optional<std::string>, 5> columns;
};

enum class OutputFormat { Text, Csv, Json, CsvCameras };

// The --format values, in the order the help and the refusal name them.
inline constexpr std::array<std::pair<const char*, OutputFormat>, 4> kFormatNames = {{
    {"text", OutputFormat::Text},
    {"csv", OutputFormat::Csv},
    {"json", OutputFormat::Json},
    {"csv-cameras", OutputFormat::CsvCameras},
}};

struct Request {
    std::optional<std::string> model;
    std::optional<int> channels;
    std::array<std::optional<std::string>, 5> all;  // the ALL row
    std::vector<CameraRequest> cameras;
    std::optional<std::string> disk;
    std::optional<std::string> customGb;
    std::optional<double> days;
    std::optional<std::string> jsonSource;  // file name, "-" for standard input
    std::optional<std::string> list;        // --list: one of kListNames
    std::optional<std::string> quoteSource;  // a quote document: file name, "-" for standard input
    // --fit-days: what to change to keep this many days, at the recorder's
    // recording time and within its bays (each read by the quote's rules).
    std::optional<double> fitDays;
    double hoursPerDay = 24;
    int eventPercent = 100;
    int bays = 1;
    bool baysGiven = false;
    // The storage as fitted, with --fit-days: any of these gives it.
    std::optional<std::string> raid;
    std::optional<int> hotSpares;
    std::optional<int> diskCount;
    std::optional<int> soldTB;
    OutputFormat format = OutputFormat::Text;
};

// Parses the command line; throws InputError for anything it cannot take.
// Returns nullopt after printing the help text or the version.
std::optional<Request> ParseCommandLine(int argc, const char* const* argv);

}  // namespace mevrolt::cli
