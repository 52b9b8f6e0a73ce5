// What every document of the session reads and writes alike: a JSON object
// read with the reader's own words for what is wrong, and numbers JSON cannot
// hold written as the texts to_chars gives them.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "session/input_error.h"

namespace mevrolt::session {

// Parses `text` as one JSON object of type Json; throws InputError for
// malformed JSON (a number beyond a double, 1e400, included) or another value.
template <typename Json>
Json ParseJsonObject(std::string_view text, const char* documentName) {
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const typename Json::exception& e) {
        // The reader's own words, without its internal error id.
        std::string what = e.what();
        if (what.starts_with("[json.exception.")) what.erase(0, what.find("] ") + 2);
        throw InputError("malformed JSON: " + what);
    }
    if (!doc.is_object()) throw InputError(std::string("the ") + documentName + " must be a JSON object");
    return doc;
}

// A finite number in the shortest form that reads back as the same double;
// "nan", "inf" or "-inf" for the others.
template <typename Json>
Json JsonNumber(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
}

}  // namespace mevrolt::session
