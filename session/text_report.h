// The report as a readable table, with the texts the window shows.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "form/recorder.h"

namespace mevrolt::session {

// The camera table's headings, as the report prints them.
std::vector<std::string> CameraTableHeadings();

// Reads every figure back from the form's controls, as a user reads the window.
std::string ReportText(const Recorder& form);
void PrintReport(std::ostream& out, const Recorder& form);

// The disk that `days` of continuous recording fill, from the last estimate.
void PrintDiskNeed(std::ostream& out, const RecordingEstimate& estimate, double days);

}  // namespace mevrolt::session
