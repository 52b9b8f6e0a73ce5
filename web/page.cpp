// The functions the page's script calls, through web/site/module.js: start
// the form, pass on what the user did to a control, and read the report, the
// share link's document and the About texts. Every figure and text comes from
// the form and the shared report code; the script only moves them. The form
// is the page's one form, shown on its elements; every text answered is the
// caller's to free (web/answer.h).
#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "form/main_form.h"
#include "session/form_session.h"
#include "io/input_error.h"
#include "session/compact_settings.h"
#include "session/settings_document.h"
#include "session/text_report.h"
#include "io/utf8.h"
#include "form/control_ids.h"
#include "mevrolt_version.h"
#include "web/answer.h"
#include "web/dom_view.h"
#include "web/fault.h"

namespace mevrolt::web {
namespace {

// The same name, version and line as the window's About box.
constexpr const char* kAboutText = MEVROLT_ABOUT_TEXT "\n" MEVROLT_ABOUT_LINE;

struct Page {
    explicit Page(bool pageShowsFreshForm) : view(pageShowsFreshForm) {
        form.Start();
        view.Unmute();
    }
    DomView view;
    MainForm form{view};
    std::wstring startCustomText = form.model().shown().customText;
};

// Far more than any size a user types (the field takes 64 characters); a
// longer text is refused rather than carried into the form.
constexpr std::size_t kMaxTypedBytes = 1024;

std::unique_ptr<Page> page;

// `pageShowsFreshForm`: the elements hold the markup of a fresh form (the
// page as built), so that nothing needs writing; otherwise every control is
// written out.
void Restart(bool pageShowsFreshForm = false) {
    page.reset();  // the old form goes before the new one writes the page
    page = std::make_unique<Page>(pageShowsFreshForm);
    if (!pageShowsFreshForm) page->view.ShowAll();
}

}  // namespace
}  // namespace mevrolt::web

using mevrolt::web::Answer;
using mevrolt::web::KeepFault;
using mevrolt::web::page;

extern "C" {

// Each call answers a fault of the module's own (web/fault.h) as if it had
// done nothing: false, an empty text (null where not even that could be
// made).
EMSCRIPTEN_KEEPALIVE void mv_start(bool pageShowsFreshForm) try {
    mevrolt::web::Restart(pageShowsFreshForm);
} catch (...) {
    KeepFault();
}

// User actions on an element; each answers whether the form took it, and the
// element shows the control's state afterwards either way.
EMSCRIPTEN_KEEPALIVE bool mv_choose(int list, int position) try {
    page->view.SelectedItem(list);  // throws for a number that names no control
    const bool taken = page->form.Choose(list, position);
    page->view.Show(list);
    return taken;
} catch (...) {
    KeepFault();
    return false;
}

// A list gets the focus or a pointer: its element gets every item.
EMSCRIPTEN_KEEPALIVE void mv_fill(int list) try {
    page->view.Fill(list);
} catch (...) {
    KeepFault();
}

EMSCRIPTEN_KEEPALIVE bool mv_click(int control) try {
    const bool taken = page->form.Click(control);
    page->view.Show(control);
    // A radio button unchecks the others of its group.
    for (const auto& group : {std::span<const int>(mevrolt::ids::kChannelRadios),
                              std::span<const int>(mevrolt::ids::kStandardRadios),
                              std::span<const int>(mevrolt::ids::kDiskRadios)}) {
        for (const int radio : group) page->view.Show(radio);
    }
    return taken;
} catch (...) {
    KeepFault();
    return false;
}

// The text is the caller's, on the heap, with its length: strings never
// cross on the stack.
EMSCRIPTEN_KEEPALIVE bool mv_type(int edit, const char* text, std::size_t length) try {
    if (length > mevrolt::web::kMaxTypedBytes) {
        page->view.Show(edit);  // the element goes back to what the control holds
        return false;
    }
    const std::wstring typed = mevrolt::io::FromUtf8(std::string_view(text, length));
    const bool taken = page->form.Type(edit, typed);
    if (taken) {
        page->view.Typed(edit, typed);
    } else {
        page->view.Show(edit);
    }
    return taken;
} catch (...) {
    KeepFault();
    return false;
}

// Presses CALCULATE; answers whether the form showed figures (it refuses
// with its own message otherwise).
EMSCRIPTEN_KEEPALIVE bool mv_calculate() try {
    return page->form.Calculate().computed();
} catch (...) {
    KeepFault();
    return false;
}

// The plain-text report mevrolt-calc prints, read from the controls.
EMSCRIPTEN_KEEPALIVE char* mv_report() try {
    return Answer(mevrolt::session::ReportText(page->form.model()));
} catch (...) {
    KeepFault();
    return nullptr;
}

// The settings document of the share link.
EMSCRIPTEN_KEEPALIVE char* mv_document() try {
    const std::wstring& custom = page->form.model().shown().customText;
    std::optional<std::wstring> customText;
    if (custom != page->startCustomText) customText = custom;
    return Answer(mevrolt::session::CompactSettingsDocument(page->form.model().ReadSettings(), customText));
} catch (...) {
    KeepFault();
    return nullptr;
}

// Opens a settings document as mevrolt-calc --json applies it, then presses
// CALCULATE; a link of format 1 (`freshForm`) reads a key left out as a fresh
// form's value, as it was written. A document that cannot be read, or that
// names a choice the form does not offer, leaves the defaults; the answer is
// then the one line that says so, and empty otherwise (a fault's line where
// the module met one).
EMSCRIPTEN_KEEPALIVE char* mv_open(const char* json, std::size_t length, bool freshForm) try {
    using mevrolt::session::LeftOutKeys;
    mevrolt::session::SettingsDocument document;
    try {
        document = mevrolt::session::ParseSettingsDocument(std::string_view(json, length),
                                                           freshForm ? LeftOutKeys::FreshForm : LeftOutKeys::KeepTheForm);
    } catch (const mevrolt::io::InputError&) {
        return Answer("The link could not be read; the page shows the defaults.");
    }
    mevrolt::session::FormSession session;
    try {
        session.Apply(document);
    } catch (const mevrolt::io::InputError& refusal) {
        mevrolt::web::Restart();
        return Answer(std::string("The link names a choice the form does not offer (") + refusal.what() +
                      "); the page shows the defaults.");
    }
    page->form.ShowForm(session.model());
    page->form.Calculate();
    return Answer("");
} catch (...) {
    return Answer(KeepFault());
}

// The local date of a time in milliseconds since 1970 (the browser's clock)
// as 2026-12-15, for the printed page's footer and the quote's date, or with
// the time of day as 2026-12-15 14:05, for the kept projects. Digits by
// hand: the standard library's clock and integer texts would bring error
// messages and printf.
EMSCRIPTEN_KEEPALIVE char* mv_date(double milliseconds, int offsetMinutes, bool withTime) try {
    using namespace std::chrono;
    // The moment as the user's clock shows it: only the browser knows the
    // time zone, so the page gives its offset from UTC (east positive).
    const double local = std::floor(milliseconds / 60'000.0) + offsetMinutes;
    const auto minutes = static_cast<long long>(local);
    const auto dayNumber = static_cast<int>(std::floor(local / 1440.0));
    const year_month_day day{sys_days{days{dayNumber}}};
    std::string text = withTime ? "0000-00-00 00:00" : "0000-00-00";
    const auto put = [&text](std::size_t end, unsigned value) {
        for (std::size_t i = end; value != 0; value /= 10) text[--i] = static_cast<char>('0' + value % 10);
    };
    put(4, static_cast<unsigned>(static_cast<int>(day.year())));
    put(7, static_cast<unsigned>(day.month()));
    put(10, static_cast<unsigned>(day.day()));
    if (withTime) {
        const auto ofDay = static_cast<unsigned>(minutes - static_cast<long long>(dayNumber) * 1440);
        put(13, ofDay / 60);
        put(16, ofDay % 60);
    }
    return Answer(std::move(text));
} catch (...) {
    KeepFault();
    return nullptr;
}

EMSCRIPTEN_KEEPALIVE char* mv_about() try {
    return Answer(mevrolt::web::kAboutText);
} catch (...) {
    KeepFault();
    return nullptr;
}

// After a fault an element may show other than its control holds (a call
// stopped between the two): writes every control out again; answers
// whether all were written.
EMSCRIPTEN_KEEPALIVE bool mv_show_all() try {
    page->view.ShowAll();
    return true;
} catch (...) {
    return false;
}

}  // extern "C"
