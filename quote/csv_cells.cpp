#include "quote/csv_cells.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/number_text.h"
#include "io/csv_record.h"
#include "io/utf8.h"

namespace mevrolt::quote {
namespace {

// A cell that begins as a formula would (=, +, -, @, or a tab or carriage
// return before one) is made text for a spreadsheet.
std::string Neutral(std::string text) {
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        text.insert(0, 1, '\'');
    }
    return text;
}

}  // namespace

std::string CsvNumber(double value) {
    return std::isfinite(value) ? io::ToUtf8(FormatShortest(value)) : std::string();
}

std::string CsvNumber(const std::optional<double>& value) { return value ? CsvNumber(*value) : std::string(); }

void AppendSpreadsheetRecord(std::string& out, std::vector<std::string> fields) {
    for (std::string& field : fields) field = Neutral(std::move(field));
    io::AppendCsvRecord(out, fields);
}

}  // namespace mevrolt::quote
