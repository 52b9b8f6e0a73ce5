// A settings document as mevrolt-calc --json and a share link read it. Any
// text must either be refused with one line, or be applied along the user's
// steps and calculated; the compact document of the state it reached (the
// field as CALCULATE left it) must read back as that very state, with the
// very same figures and texts shown.
//
// Input: the whole input is the document's text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form/control_ids.h"
#include "fuzz/require.h"
#include "io/input_error.h"
#include "session/form_session.h"
#include "session/settings_document.h"

namespace {

using namespace mevrolt;
using namespace mevrolt::session;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SettingsDocument document;
    try {
        document = ParseSettingsDocument(text);
    } catch (const InputError& e) {
        FUZZ_REQUIRE(IsOneLine(e));
        return 0;
    }
    FormSession first;
    try {
        first.Apply(document);
    } catch (const InputError& e) {
        FUZZ_REQUIRE(IsOneLine(e));
        return 0;
    }
    const CalculationOutcome outcome = first.Calculate();
    FUZZ_REQUIRE(!(outcome.computed && outcome.limitResult != -1));

    const std::wstring field = first.view().GetWindowText(ids::kCustomSize);
    const std::string compact = CompactSettingsDocument(first.state().settings, field);
    FormSession second;
    second.Apply(ParseSettingsDocument(compact));  // throws, and so fails, if the form refuses its own state
    const CalculationOutcome again = second.Calculate();
    FUZZ_REQUIRE(again.computed == outcome.computed);
    FUZZ_REQUIRE(again.limitResult == outcome.limitResult);
    // The messages may differ: in preset mode the first CALCULATE asks for a
    // number in the unused field and writes the last one back, which the
    // second then finds.
    FUZZ_REQUIRE(second.state().settings == first.state().settings);
    FUZZ_REQUIRE(second.state().texts == first.state().texts);
    return 0;
}
