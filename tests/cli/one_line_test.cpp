// What reaches standard error when mevrolt-calc refuses: one line, whatever
// the input held, with the values it names quoted as JSON strings, so that
// no control character in a document or an argument reaches the terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "io/utf8.h"
#include "tests/cli/run_calc.h"

namespace {

// Exactly one line of UTF-8 without a control character (C0, DEL, C1) but
// its line feed; empty where it is, else what is wrong.
std::string OneSafeLine(const std::string& err) {
    using mevrolt::io::FromUtf8;
    using mevrolt::io::ToUtf8;
    if (err.empty() || err.back() != '\n') return "does not end a line";
    const std::string line = err.substr(0, err.size() - 1);
    if (ToUtf8(FromUtf8(line)) != line) return "is not UTF-8";
    for (const wchar_t c : FromUtf8(line)) {
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return "holds the control character " + std::to_string(c);
    }
    return "";
}

constexpr const char* kQuote = R"({"format": "mevrolt-quote/1", )";

TEST(MevroltCalcRefusal, ControlCharactersInValuesStayOnOneQuotedLine) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string says;  // the exact part that names the value
    };
    const Case cases[] = {
        // Settings documents, the controls written as JSON escapes.
        {{"--json"}, R"({"hddSizeMode": 1, "customSizeGb": "\n -5 GB"})",
         R"(mevrolt-calc: customSizeGb "\n -5 GB": The custom HDD size must be a number greater than 0.)"},
        {{"--json"}, R"({"hddSizeMode": 1, "customSizeGb": "\u001b[31m"})", R"(customSizeGb "\u001b[31m": )"},
        {{"--json"}, R"({"hddSizeMode": 1, "customSizeGb": "\u009b2J"})", R"(customSizeGb "\u009b2J": )"},
        {{"--json"}, R"({"model": "\u007f"})", R"(model must be a whole number (a list position, -1 for none), not "\u007f")"},
        {{"--json"}, R"({"days": "\t\u0085"})", R"(, not "\t\u0085")"},
        {{"--json"}, R"({"customSizeGb": ["\r", {"\u001b": 1}]})", R"(not ["\r",{"\u001b":1}])"},
        {{"--json"}, R"({"\u009b31m": 1})", R"(unknown key "\u009b31m"; allowed: )"},
        {{"--json"}, R"({"cameras": [{"x\ty": 1}]})", R"(unknown key cameras[0]."x\ty"; allowed: )"},
        {{"--json"}, R"({"a\u007f": 1, "a\u007f": 2})", R"(duplicate key "a\u007f" in the settings document)"},
        // Quote documents.
        {{"--quote", "-"}, R"({"format": "\u001b]0;x\u0007"})", R"(format: "\u001b]0;x\u0007" is no quote)"},
        {{"--quote", "-"}, std::string(kQuote) + R"("customer\n": "A"})", R"(mevrolt-calc: "customer\n": unknown key)"},
        {{"--quote", "-"}, std::string(kQuote) + R"("targetDays": "\u0080"})", R"(targetDays: must be )"},
        {{"--quote", "-"}, std::string(kQuote) + R"("recorders": [{"settings": {}, "hoursPerDay": "\n"}]})",
         R"(recorders[0].hoursPerDay: must be a number of hours from 1 to 24, not "\n")"},
        {{"--quote", "-"}, std::string(kQuote) + R"("recorders": [{"settings": {"model": "\u001bc"}}]})",
         R"(recorders[0].settings: model must be a whole number (a list position, -1 for none), not "\u001bc")"},
        {{"--quote", "-"}, std::string(kQuote) + R"("recorders": [{"na\u007fme": "A", "settings": {}}]})",
         R"(recorders[0]."na\u007fme": unknown key)"},
        // Arguments, the controls as raw bytes; a byte that is not UTF-8 shows as U+FFFD.
        {{"--custom-gb", "\n -5 GB"}, "", R"(mevrolt-calc: --custom-gb "\n -5 GB": )"},
        {{"--custom-gb", "\x1b[31m"}, "", R"(--custom-gb "\u001b[31m": )"},
        {{"--model", "a\nb"}, "", R"(--model: unknown model "a\nb"; allowed: )"},
        {{"--model", "\x7f\xc2\x9b"}, "", R"(--model: unknown model "\u007f\u009b"; allowed: )"},
        {{"--model", "\x9b" "2J"}, "", "--model: unknown model \"\xef\xbf\xbd" "2J\"; allowed: "},
        {{"--resolution", "\t"}, "", R"(--resolution: unknown item "\t"; allowed: )"},
        {{"--camera", "3:resolution=\x1b[2J"}, "", R"(--camera 3 resolution: unknown item "\u001b[2J"; allowed: )"},
        {{"--camera", "3:x\x1by=1"}, "", R"(--camera "3:x\u001by=1": unknown key "x\u001by"; allowed: )"},
        {{"--camera", "3:\xc2\x85"}, "", R"(--camera "3:\u0085": "\u0085" is not on, off or key=value)"},
        {{"--camera", "\n:off"}, "", R"(--camera "\n:off": the camera number must be 1 to 16)"},
        {{"--format", "\x1b"}, "", R"(--format "\u001b": allowed: )"},
        {{"--json", "/nonexistent/a\nb"}, "", R"(--json: cannot open "/nonexistent/a\nb" (no such file))"},
        // The option parser's own words, which hold the argument unquoted.
        {{"--channels", "\x1b[31m"}, "", R"(\u001b[31m)"},
        {{"--frobnicate\n\x7f"}, "", R"(--frobnicate\n\u007f)"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunCalc(c.args, c.input);
        const std::string where = c.args.front() + " " + c.says;
        EXPECT_EQ(o.status, 2) << where << "\n" << o.err;
        EXPECT_EQ(o.out, "") << where;
        EXPECT_EQ(OneSafeLine(o.err), "") << where << "\n" << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << where << "\n" << o.err;
    }
}

// A fault of the program's own (the test build raises one on request) is
// told apart from bad input: its own exit status, and one line as safe.
TEST(MevroltCalcRefusal, AnInternalErrorIsOneLineAndExitsOne) {
    struct Case {
        const char* fault;
        std::string err;
    };
    const Case cases[] = {
        {"the view has no control 9\n\x1b[31mred", "mevrolt-calc: internal error: the view has no control 9\\n\\u001b[31mred\n"},
        {"other", "mevrolt-calc: internal error: an exception of no known type\n"},
    };
    for (const Case& c : cases) {
        ::setenv("MEVROLT_FAULT", c.fault, 1);
        const Outcome o = RunCalc({}, "", MEVROLT_CALC_FAULTS);
        ::unsetenv("MEVROLT_FAULT");
        EXPECT_EQ(o.status, 1) << c.fault;
        EXPECT_EQ(o.out, "") << c.fault;
        EXPECT_EQ(o.err, c.err);
    }
    // The shipped program has no such hook.
    ::setenv("MEVROLT_FAULT", "other", 1);
    const Outcome shipped = RunCalc({"--list", "fps"});
    ::unsetenv("MEVROLT_FAULT");
    EXPECT_EQ(shipped.status, 0) << shipped.err;
}

}  // namespace
