/*
 * Joins the fields with commas into one record that ends in CRLF, quoting just those that need it;
 * with no fields the record is the line end alone.
 */
#include "io/csv_record.h"

namespace mevrolt::io {
namespace {

std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // The text say "hi" becomes "say ""hi""".
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += Field(fields[i]);
    }
    out += "\r\n";
}

void PrintCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
    std::string record;
    AppendCsvRecord(record, fields);
    out << record;
}

}  // namespace mevrolt::io
