#include "web/fault.h"

#include <emscripten/emscripten.h>

#include <exception>

#include "io/json_text.h"
#include "web/answer.h"

namespace mevrolt::web {
namespace {

std::string fault;  // the line kept, until mv_fault hands it over

}  // namespace

const char* KeepFault() {
    std::string what;
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "an exception of no known type";
    }
    fault = "Mevrolt met an internal error: " + io::EscapeControls(what) + "; the page stays usable.";
    return fault.c_str();
}

}  // namespace mevrolt::web

extern "C" {

// The line of the fault the last call met, empty when it met none; the next
// call of this answers empty again. A null answer: no memory even for that.
EMSCRIPTEN_KEEPALIVE char* mv_fault() try {
    const std::string handed = std::move(mevrolt::web::fault);
    mevrolt::web::fault.clear();
    return mevrolt::web::Answer(handed);
} catch (...) {
    return nullptr;
}

}  // extern "C"
