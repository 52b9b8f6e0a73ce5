// The custom disk size as the user types it. Any text must read without a
// crash, agree with the C library's own reading of a decimal number, and
// survive the round trip through the form: a value read from the field and
// written back (with 15 digits) reads again as the value the field shows.
//
// Input: the whole input is the typed text (fuzz/byte_reader.h).
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>

#include "engine/number_text.h"
#include "form/control_ids.h"
#include "form/recorder.h"
#include "form/main_form.h"
#include "form/memory_view.h"
#include "fuzz/byte_reader.h"
#include "fuzz/require.h"

namespace {

using namespace mevrolt;

// Written back with as many digits as the field shows.
constexpr int kShownPrecision = 15;
// Beyond this a value's 15-digit form names no finite double.
constexpr double kLargestShownValue = 1.79769313486231e308;

bool SameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// The forms "%lf" also takes but a decimal number never is: hexadecimal,
// infinity and NaN. What follows the white space and the sign tells.
enum class Lead { Decimal, Hexadecimal, Name };

Lead LeadOf(const std::wstring& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || (text[i] >= L'\t' && text[i] <= L'\r'))) ++i;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ++i;
    if (i + 1 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X')) {
        return Lead::Hexadecimal;
    }
    if (i < text.size() && (text[i] == L'i' || text[i] == L'I' || text[i] == L'n' || text[i] == L'N')) {
        return Lead::Name;
    }
    return Lead::Decimal;
}

// The C library's reading of the same text, where it means the same thing.
void CheckAgainstLibrary(const std::wstring& text, const std::optional<double>& read) {
    const Lead lead = LeadOf(text);
    if (lead == Lead::Name) {
        FUZZ_REQUIRE(!read);
        return;
    }
    if (lead == Lead::Hexadecimal) {  // only the "0" before the x is a decimal number
        FUZZ_REQUIRE(read && *read == 0.0);
        return;
    }
    wchar_t* end = nullptr;
    errno = 0;
    const double expected = std::wcstod(text.c_str(), &end);
    const bool tooSmall = errno == ERANGE && std::fabs(expected) <= 1.0;
    if (end == text.c_str()) {
        FUZZ_REQUIRE(!read);
    } else if (std::fabs(expected) > kLargestShownValue) {
        FUZZ_REQUIRE(!read);
    } else if (tooSmall) {
        FUZZ_REQUIRE(read && (*read == 0.0 || SameDouble(*read, expected)));
    } else {
        FUZZ_REQUIRE(read && SameDouble(*read, expected));
    }
}

// Typed into the field of a started form, read and written back by the
// form's own exchange (the ALL row's resolution chosen as it is: a pull and
// a push that change nothing else), read again; or, where it reads as no
// number, met by CALCULATE with the request.
void CheckThroughForm(const std::wstring& text, const std::optional<double>& read) {
    InMemoryView view;
    MainForm form(view);
    view.Connect(form);
    form.Start();
    FUZZ_REQUIRE(view.Click(ids::kCustomRadio));
    FUZZ_REQUIRE(view.Type(ids::kCustomSize, text));
    const double before = form.state().settings.customSizeGb;

    if (!read) {
        FUZZ_REQUIRE(view.Click(ids::kCalculate));
        FUZZ_REQUIRE(view.Messages().size() == 1);
        FUZZ_REQUIRE(view.Messages()[0].text == kNumberRequest);
        FUZZ_REQUIRE(SameDouble(form.state().settings.customSizeGb, before));
        FUZZ_REQUIRE(view.FocusedControl() == ids::kCustomSize && view.SelectedText() == text);
        return;
    }
    const auto exchange = [&view] { FUZZ_REQUIRE(view.ChooseItem(ids::AllList(ids::kResolution), 0)); };
    exchange();
    FUZZ_REQUIRE(SameDouble(form.state().settings.customSizeGb, *read));
    const std::wstring shown = view.Text(ids::kCustomSize);
    FUZZ_REQUIRE(shown == FormatGeneral(*read, kShownPrecision));
    exchange();
    FUZZ_REQUIRE(FormatGeneral(form.state().settings.customSizeGb, kShownPrecision) == shown);
    FUZZ_REQUIRE(view.Text(ids::kCustomSize) == shown);
    FUZZ_REQUIRE(view.Messages().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const std::wstring text = in.Text();

    const std::optional<double> read = ParseLeadingDecimal(text);
    if (read) {
        FUZZ_REQUIRE(std::isfinite(*read));
        // What the push writes reads back as itself.
        const std::wstring shown = FormatGeneral(*read, kShownPrecision);
        const std::optional<double> again = ParseLeadingDecimal(shown);
        FUZZ_REQUIRE(again && FormatGeneral(*again, kShownPrecision) == shown);
    }
    CheckAgainstLibrary(text, read);
    CheckThroughForm(text, read);
    return 0;
}
