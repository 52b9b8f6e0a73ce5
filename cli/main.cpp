// mevrolt-calc: the calculator for scripts and quotes. It runs the window's
// own form logic on an in-memory view, so its figures and texts are the
// window's.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/apply_request.h"
#include "cli/exit_status.h"
#include "cli/list_choices.h"
#include "cli/read_source.h"
#include "cli/request.h"
#include "form/form_items.h"
#include "io/input_error.h"
#include "io/json_text.h"
#include "io/json_writer.h"
#include "io/utf8.h"
#include "quote/fit_recorder.h"
#include "quote/fit_target.h"
#include "quote/quote_cameras_csv.h"
#include "quote/quote_csv.h"
#include "quote/quote_document.h"
#include "quote/quote_json.h"
#include "quote/quote_text.h"
#include "quote/quote_words.h"
#include "quote/storage.h"
#include "session/csv_report.h"
#include "session/form_session.h"
#include "session/result_document.h"
#include "session/settings_document.h"
#include "session/text_report.h"

#ifdef _WIN32
#include "cli/console_stream.h"
#include <windows.h>  // before shellapi.h, which needs its types
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace mevrolt::cli {
namespace {

using io::EscapeControls;
using io::FromUtf8;
using io::InputError;
using io::JsonWriter;
using io::MessageString;
using io::ToUtf8;
using quote::AdviseQuote;
using quote::ComputeQuote;
using quote::FitRecorder;
using quote::FitText;
using quote::kCustomSizeAllowed;
using quote::OneLine;
using quote::ParseQuoteDocument;
using quote::PrintFitCsv;
using quote::PrintQuoteCamerasCsv;
using quote::PrintQuoteCsv;
using quote::Quote;
using quote::QuoteJson;
using quote::QuoteText;
using quote::RecorderQuote;
using quote::WriteFitJson;
using session::CalculationOutcome;
using session::FormSession;
using session::ParseSettingsDocument;
using session::PrintCsv;
using session::PrintDiskNeed;
using session::PrintReport;
using session::ResultDocument;
using session::SettingsDocument;

// Every line on standard error goes through here: one line, whatever the
// message holds, and no control character reaches the terminal. The
// messages quote what they were given (MessageString) themselves; this is
// the last guard, for one that does not.
void PrintError(std::string_view message) { std::cerr << EscapeControls(message) << '\n'; }

// A figure the form would not make from the typed size (the number request
// or a size that holds nothing, in custom mode) is bad input, however the
// request came; the recorder's limit is a refusal of its own.
void RefuseTypedSize(const CalculationOutcome& outcome, const std::string& asked) {
    if (outcome.computed || outcome.limitResult != -1) return;
    throw InputError(asked + ": " + OneLine(outcome.messages.back()) + " (" + kCustomSizeAllowed + ")");
}

// The result document, refused requests included: their message is in it.
int WriteResultDocument(const FormSession& session, const CalculationOutcome& outcome, std::optional<double> days) {
    std::cout << ResultDocument(session.state(), outcome, days) << '\n';
    return outcome.limitResult == -1 ? kExitOk : kExitRefused;
}

int RunJson(const Request& request) {
    const SettingsDocument document = ParseSettingsDocument(ReadSource(*request.jsonSource, "--json"));
    FormSession session;
    session.Apply(document);
    const CalculationOutcome outcome = session.Calculate();
    RefuseTypedSize(outcome, "customSizeGb " + MessageString(ToUtf8(session.model().shown().customText)));
    return WriteResultDocument(session, outcome, document.days);
}

int RunReport(const Request& request) {
    if (request.format == OutputFormat::CsvCameras) {
        throw InputError("--format csv-cameras: a quote's cameras, with --quote; csv is the report's table");
    }
    FormSession session;
    ApplyRequest(session, request);
    const CalculationOutcome outcome = session.Calculate();
    RefuseTypedSize(outcome, "--custom-gb " + MessageString(request.customGb.value_or("")));
    if (request.format == OutputFormat::Json) return WriteResultDocument(session, outcome, request.days);
    if (outcome.limitResult != -1) {
        PrintError(OneLine(outcome.messages.back()));
        return kExitRefused;
    }
    std::ostringstream report;  // nothing reaches standard output unless all of it is ready
    if (request.format == OutputFormat::Csv) {
        PrintCsv(report, session.model(), session.state().estimate, request.days);
    } else {
        PrintReport(report, session.model());
        if (request.days) PrintDiskNeed(report, session.state().estimate, *request.days);
    }
    std::cout << report.str();
    return kExitOk;
}

int RunList(const Request& request) {
    FormSession session;
    ApplyRequest(session, request);  // the model, if one was given
    std::ostringstream items;
    PrintChoices(items, session, *request.list, request.model.has_value());
    std::cout << items.str();
    return kExitOk;
}

// The storage the flags give: the size sold is the form's preset where
// --sold-tb is left out, the count the fewest disks the level takes.
quote::Storage FittedStorage(const Request& request, const RecordingSettings& shown) {
    quote::Storage storage;
    storage.raid = request.raid ? *quote::RaidOfKey(*request.raid) : quote::Raid::None;
    if (request.soldTB) {
        storage.soldTB = *request.soldTB;
    } else if (shown.hddSizeMode == 0) {
        storage.soldTB = items::kDiskPresetTerabytes[static_cast<std::size_t>(shown.hddPreset)];
    } else {
        throw InputError("--sold-tb: missing; the disk is a custom size, so give the size the disks are sold as");
    }
    storage.disks = request.diskCount.value_or(quote::LevelOf(storage.raid).fewest);
    storage.hotSpares = request.hotSpares.value_or(0);
    return storage;
}

// The recorder the flags or the settings document set, refused as the
// report refuses it (a size that is no number, the recorder's limit), then
// fitted as a recorder of its own (quote/fit_recorder.h), and the quote's
// advice written.
int RunFit(const Request& request) {
    if (request.format == OutputFormat::CsvCameras) {
        throw InputError("--format csv-cameras: a quote's cameras, with --quote; csv is the options' table");
    }
    FormSession session;
    std::optional<std::wstring> customText;
    if (request.jsonSource) {
        const SettingsDocument document = ParseSettingsDocument(ReadSource(*request.jsonSource, "--json"));
        if (document.days) throw InputError("days: --fit-days gives the days to keep");
        session.Apply(document);
        customText = document.customText;
    } else {
        ApplyRequest(session, request);
        if (request.customGb) customText = FromUtf8(*request.customGb);
    }
    const CalculationOutcome outcome = session.Calculate();
    const std::string typed = ToUtf8(session.model().shown().customText);
    RefuseTypedSize(outcome, request.jsonSource ? "customSizeGb " + MessageString(typed)
                                                : "--custom-gb " + MessageString(request.customGb.value_or("")));
    if (outcome.limitResult != -1) {
        PrintError(OneLine(outcome.messages.back()));
        return kExitRefused;
    }
    quote::FitRequest fit{*request.fitDays, request.hoursPerDay, request.eventPercent, request.bays, std::nullopt};
    if (request.raid || request.hotSpares || request.diskCount || request.soldTB) {
        fit.storage = FittedStorage(request, session.ShownSettings());
        // Bays left out are the ones the storage fills.
        if (!request.baysGiven) fit.bays = std::clamp(fit.storage->bays(), 1, quote::kMaxBays);
        const std::string refusal = quote::StorageRefusal(*fit.storage, fit.bays);
        if (!refusal.empty()) throw InputError("--disk-count " + std::to_string(fit.storage->disks) + ": " + refusal);
    }
    const RecorderQuote r = FitRecorder(session.ShownSettings(), customText, fit);
    std::ostringstream out;  // nothing reaches standard output unless all of it is ready
    switch (request.format) {
        case OutputFormat::Text: out << FitText(r, *r.fit); break;
        case OutputFormat::Csv: PrintFitCsv(out, *r.fit); break;
        case OutputFormat::Json: {
            JsonWriter json(2);
            WriteFitJson(json, *r.fit, true);
            out << json.Text() << '\n';
            break;
        }
        case OutputFormat::CsvCameras: break;
    }
    std::cout << out.str();
    return kExitOk;
}

// A quote is made once its document is read and every recorder's settings
// are ones the form offers; a recorder the form refuses to calculate is part
// of the quote, which says so.
int RunQuote(const Request& request) {
    std::string controlsNote;
    Quote quote = ComputeQuote(ParseQuoteDocument(ReadSource(*request.quoteSource, "--quote"), &controlsNote));
    // A document written before C1 controls were refused still opens, and says what changed.
    if (!controlsNote.empty()) PrintError("mevrolt-calc: " + controlsNote);
    // The text and the JSON say what to change to meet each target.
    if (request.format == OutputFormat::Text || request.format == OutputFormat::Json) AdviseQuote(quote);
    std::ostringstream out;  // nothing reaches standard output unless all of it is ready
    switch (request.format) {
        case OutputFormat::Text: out << QuoteText(quote); break;
        case OutputFormat::Csv: PrintQuoteCsv(out, quote); break;
        case OutputFormat::CsvCameras: PrintQuoteCamerasCsv(out, quote); break;
        case OutputFormat::Json: out << QuoteJson(quote, true, 2) << '\n'; break;
    }
    std::cout << out.str();
    return kExitOk;
}

#ifdef MEVROLT_FAULT_HOOK
// Only in the test build of tests/cli, never in the program shipped: a fault
// the program has no honest way to meet, raised where MEVROLT_FAULT asks for
// one ("other": an exception of no standard type), to show how it answers.
void RaiseAskedFault() {
    const char* fault = std::getenv("MEVROLT_FAULT");
    if (fault == nullptr) return;
    if (std::string_view(fault) == "other") throw 42;
    throw std::logic_error(fault);
}
#endif

#ifdef _WIN32
// On Windows the program must write the very bytes it writes on Linux: no
// line feed may turn into CR LF, and arguments arrive as UTF-8 whatever the
// system's code page, as they do on Linux.
std::vector<std::string> Utf8Arguments() {
    for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ToUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

// A double-click in Explorer starts the program in a console of its own,
// which closes the moment the program ends: the report would flash and
// vanish. So, alone on its console, without arguments and reading that
// console, the program shows its help and keeps the window open until
// Enter. In a command prompt (which shares its console), with input from a
// file or a pipe (a script), or with any argument it never waits.
bool StartedByDoubleClick(int argc) {
    if (argc != 1) return false;
    DWORD processes[2] = {};
    if (GetConsoleProcessList(processes, 2) != 1) return false;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    return input != nullptr && input != INVALID_HANDLE_VALUE && GetConsoleMode(input, &mode) != FALSE;
}

// Until a line ends, or the console goes.
void WaitForEnter() {
    std::cout << "\nPress Enter to close this window." << std::endl;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::array<wchar_t, 64> typed{};
    DWORD read = 0;
    while (ReadConsoleW(input, typed.data(), static_cast<DWORD>(typed.size()), &read, nullptr) != FALSE && read > 0) {
        if (std::find_if(typed.begin(), typed.begin() + read, [](wchar_t c) { return c == L'\r' || c == L'\n'; }) !=
            typed.begin() + read) {
            return;
        }
    }
}
#endif

}  // namespace
}  // namespace mevrolt::cli

int main(int argc, char** argv) {
    using namespace mevrolt::cli;
    const char* const* args = argv;
#ifdef _WIN32
    const std::vector<std::string> arguments = Utf8Arguments();
    UseWideConsole();
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    if (!pointers.empty()) {
        argc = static_cast<int>(pointers.size());
        args = pointers.data();
    }
#endif
    try {
#ifdef MEVROLT_FAULT_HOOK
        RaiseAskedFault();
#endif
#ifdef _WIN32
        if (StartedByDoubleClick(argc)) {
            const char* const help[] = {args[0], "--help"};
            ParseCommandLine(2, help);
            WaitForEnter();
            return kExitOk;
        }
#endif
        const std::optional<Request> request = ParseCommandLine(argc, args);
        if (!request) return kExitOk;
        if (request->list) return RunList(*request);
        if (request->quoteSource) return RunQuote(*request);
        if (request->fitDays) return RunFit(*request);
        return request->jsonSource ? RunJson(*request) : RunReport(*request);
    } catch (const mevrolt::io::InputError& e) {
        PrintError(std::string("mevrolt-calc: ") + e.what());
        return kExitBadInput;
    } catch (const std::exception& e) {
        PrintError(std::string("mevrolt-calc: internal error: ") + e.what());
        return kExitInternal;
    } catch (...) {
        PrintError("mevrolt-calc: internal error: an exception of no known type");
        return kExitInternal;
    }
}
