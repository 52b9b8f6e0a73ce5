// A settings document as mevrolt-calc --json and a share link read it. Any
// text must either be refused with one line, or be applied along the user's
// steps and calculated; the compact document of the state it reached holds
// the size field as CALCULATE left it, which is what the window carries on
// with: read back, it must give the very state, figures and texts of that
// window pressing CALCULATE again. (The two differ only where CALCULATE
// wrote a size of more digits back in the field's fifteen.)
//
// Input: the whole input is the document's text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "form/control_ids.h"
#include "form/exchange.h"
#include "fuzz/require.h"
#include "io/input_error.h"
#include "session/form_session.h"
#include "session/compact_settings.h"
#include "session/settings_document.h"

namespace {

using namespace mevrolt;
using mevrolt::io::InputError;
using mevrolt::session::CalculationOutcome;
using mevrolt::session::CompactSettingsDocument;
using mevrolt::session::FormSession;
using mevrolt::session::ParseSettingsDocument;
using mevrolt::session::SettingsDocument;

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

    const std::wstring field = first.model().shown().customText;
    const std::string compact = CompactSettingsDocument(first.state().settings, field);
    const RecordingSettings before = first.state().settings;
    const CalculationOutcome carriedOn = first.Calculate();
    FUZZ_REQUIRE(carriedOn.computed == outcome.computed);
    FUZZ_REQUIRE(carriedOn.limitResult == outcome.limitResult);
    RecordingSettings after = first.state().settings;
    // Only the size may move, and only within what the field shows.
    FUZZ_REQUIRE(FormatGeneral(after.customSizeGb, kFieldPrecision) ==
                 FormatGeneral(before.customSizeGb, kFieldPrecision));
    after.customSizeGb = before.customSizeGb;
    FUZZ_REQUIRE(after == before);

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
