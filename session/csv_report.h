// The report as CSV for spreadsheets and scripts (RFC 4180: UTF-8, CRLF line
// ends, fields quoted only where a comma, quote or line end needs it).
//
// One header row, then one record per camera row the window shows. A record
// is complete on its own: after the camera's own fields come the model, the
// totals, the HDD size and the full-record times, the same on every record
// (and with a number of days, the disk those days fill). So every record has
// the same fields, a filter or pivot table keeps the whole-report figures,
// and summing a camera column gives the total beside it.
//
// A figure comes twice: its "..._text" column holds the text the window shows
// ("9,872.58", "106.21 Hour", "-"), the column without the suffix the plain
// number behind it in the fewest digits that give back the same double
// (9872.578125), empty where the text shows "-" (no camera counted).
#pragma once

#include <optional>
#include <ostream>

#include "engine/recording_settings.h"
#include "form/recorder.h"

namespace mevrolt::session {

void PrintCsv(std::ostream& out, const Recorder& form, const RecordingEstimate& estimate,
              std::optional<double> days);

}  // namespace mevrolt::session
