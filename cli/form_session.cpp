/*
 * Turns a command-line request or a settings document into the state of an in-memory form and runs
 * the calculation on it. A request goes through the view as choices, clicks and typed text, with
 * each item name first resolved to a position in the list as it stands at that moment. A document
 * instead sets the form's state directly, fills the lists to suit and pushes the state to the
 * controls. Both paths use the view and form joined by Start, and Calculate then clicks the button
 * and gathers the outcome. A request refused part way throws InputError and leaves the earlier
 * steps in the form.
 */
#include "cli/form_session.h"

#include <algorithm>
#include <cctype>

#include "cli/input_error.h"
#include "cli/utf8.h"
#include "engine/limit_check.h"
#include "engine/rate_tables.h"
#include "form/control_ids.h"

namespace mevrolt::cli {
namespace {

// Folds A to Z alone, whatever the locale, so other letters, Korean included, have to match
// exactly.
std::wstring Lower(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return out;
}

std::wstring Trim(std::wstring_view text) {
    const auto first = text.find_first_not_of(L' ');
    // Text of nothing but spaces ends here, as substr would throw for a start of npos.
    if (first == std::wstring_view::npos) return {};
    return std::wstring(text.substr(first, text.find_last_not_of(L' ') - first + 1));
}

std::string Quoted(const std::wstring& text) { return "\"" + ToUtf8(text) + "\""; }

std::string ItemList(const std::vector<std::wstring>& items) {
    std::string out;
    for (const std::wstring& item : items) out += (out.empty() ? "" : ", ") + Quoted(item);
    return out;
}

// Gives 0 when no channel button is checked, and Apply then refuses every camera number from 1 up.
int ShownCameras(const InMemoryView& view) {
    for (std::size_t mode = 0; mode < ids::kChannelRadios.size(); ++mode) {
        if (view.GetCheck(ids::kChannelRadios[mode]) == 1) {
            return CameraCountForChannelMode(static_cast<int>(mode));
        }
    }
    return 0;
}

}  // namespace

// ownView_ is declared before view_, so it exists when the reference is bound to it; form_ is
// declared last and so is destroyed before the view it works on.
FormSession::FormSession() : ownView_(std::make_unique<InMemoryView>()), view_(*ownView_) { Start(); }

FormSession::FormSession(InMemoryView& view) : view_(view) { Start(); }

void FormSession::Start() {
    form_ = std::make_unique<MainForm>(view_);
    view_.Connect(*form_);
    form_->Start();
}

// Compares whole items without trimming, and the first match wins. The option text serves the
// error message alone.
int FormSession::ResolveItem(int list, const std::string& text, const std::string& option) const {
    const std::vector<std::wstring>& items = view_.Control(list).items;
    const std::wstring wanted = Lower(FromUtf8(text));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Lower(items[i]) == wanted) return static_cast<int>(i);
    }
    throw InputError(option + ": unknown item \"" + text + "\"; allowed: " + ItemList(items));
}

int FormSession::ResolveModel(const std::string& text) const {
    const std::vector<std::wstring>& items = view_.Control(ids::kModelList).items;
    // all_of is true for empty text, so the check for it keeps stoul from being called without a
    // digit.
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Three digits or more become items.size(), one past the last position, so stoul cannot
        // overflow: "2" gives 2, "007" is refused.
        const std::size_t position = text.size() <= 2 ? std::stoul(text) : items.size();
        if (position < items.size()) return static_cast<int>(position);
        throw InputError("--model: position " + text + " is outside the list; allowed: 0 to " +
                         std::to_string(items.size() - 1) + " or " + ItemList(items));
    }
    // The whole item, or the part before or after its colon.
    const std::wstring wanted = Lower(Trim(FromUtf8(text)));
    // Gathers every match, since two models may share the text on one side of the colon: with "A:
    // X" and "B: X", "b" picks the second and "x" is ambiguous.
    std::vector<int> matches;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::wstring item = Lower(items[i]);
        const auto colon = item.find(L':');
        const bool hit = item == wanted ||
                         (colon != std::wstring::npos &&
                          (Trim(item.substr(0, colon)) == wanted || Trim(item.substr(colon + 1)) == wanted));
        if (hit) matches.push_back(static_cast<int>(i));
    }
    if (matches.size() == 1) return matches.front();
    throw InputError("--model: " + std::string(matches.empty() ? "unknown" : "ambiguous") + " model \"" + text +
                     "\"; allowed: 0 to 3, " + ItemList(items) + ", or the text before or after the colon");
}

void FormSession::Choose(int list, int position, const std::string& option) {
    if (!view_.ChooseItem(list, position)) {
        throw InputError(option + ": the form does not let this list be changed now");
    }
}

void FormSession::Apply(const Request& r) {
    if (r.model) Choose(ids::kModelList, ResolveModel(*r.model), "--model");

    if (r.channels) {
        const int mode = *r.channels == 4 ? 0 : *r.channels == 8 ? 1 : 2;
        // The mode doubles as the index of the radio button. When the click is refused, the counts
        // offered in the error come from the buttons enabled now, after the model was chosen.
        if (!view_.Click(ids::kChannelRadios[static_cast<std::size_t>(mode)])) {
            std::string allowed;
            for (std::size_t m = 0; m < ids::kChannelRadios.size(); ++m) {
                if (view_.IsWindowEnabled(ids::kChannelRadios[m])) {
                    allowed += (allowed.empty() ? "" : ", ") + std::to_string(CameraCountForChannelMode(static_cast<int>(m)));
                }
            }
            const int model = view_.GetCurSel(ids::kModelList);
            throw InputError("--channels " + std::to_string(*r.channels) + " is not available for model " +
                             ToUtf8(view_.GetLBText(ids::kModelList, model)) + "; allowed: " + allowed);
        }
    }

    // Runs before the single cameras, so that a camera's own value is the last one set.
    for (int c = 0; c < ids::kColumnCount; ++c) {
        const auto& text = r.all[static_cast<std::size_t>(c)];
        if (!text) continue;
        const std::string option = std::string("--") + kColumnNames[static_cast<std::size_t>(c)];
        Choose(ids::AllList(c), ResolveItem(ids::AllList(c), *text, option), option);
    }

    for (const CameraRequest& cam : r.cameras) {
        const int index = cam.camera - 1;
        const std::string option = "--camera " + std::to_string(cam.camera);
        // Read from the view rather than the request, because the request may leave the channel
        // count to the form. With four cameras shown, "--camera 5" is refused.
        const int shown = ShownCameras(view_);
        if (cam.camera > shown) {
            throw InputError(option + ": only cameras 1 to " + std::to_string(shown) +
                             " are shown with the chosen channel count");
        }
        // Clicks only where the box differs from the request, as a click on a box that is already
        // right would flip it.
        if (cam.records && (view_.GetCheck(ids::CameraCheck(index)) == 1) != *cam.records) {
            view_.Click(ids::CameraCheck(index));
        }
        for (int c = 0; c < ids::kColumnCount; ++c) {
            const auto& text = cam.columns[static_cast<std::size_t>(c)];
            if (!text) continue;
            const int list = ids::CameraList(c, index);
            const std::string keyOption = option + " " + kColumnNames[static_cast<std::size_t>(c)];
            Choose(list, ResolveItem(list, *text, keyOption), keyOption);
        }
    }

    if (r.disk) {
        view_.Click(ids::kPresetRadio);
        Choose(ids::kPresetList, ResolveItem(ids::kPresetList, *r.disk, "--disk"), "--disk");
    }
    // If the request holds both a disk and a custom size, this click comes last.
    if (r.customGb) {
        view_.Click(ids::kCustomRadio);
        view_.Type(ids::kCustomSize, FromUtf8(*r.customGb));
    }
}

void FormSession::Apply(const SettingsDocument& doc) {
    FormState& state = form_->state();
    state.settings = doc.settings;
    // The lists must hold the items the positions name, as in the window.
    if (doc.settings.model == 2 || doc.settings.model == 3) form_->LoadHdResolutions();
    if (doc.settings.videoStandard == 1) form_->LoadPalFrameRates();
    // A mode without a camera count is handled as 2, for which neither channel handler below runs.
    const int shownMode = CameraCountForChannelMode(doc.settings.channelMode) == 0 ? 2 : doc.settings.channelMode;
    if (shownMode == 0) form_->On4Ch();
    if (shownMode == 1) form_->On8Ch();
    if (doc.settings.hddSizeMode == 1) form_->OnHddCustom();
    // Has to follow the list loading above, so that the positions pushed find their items.
    view_.UpdateData(false);
    // Set after the push, which would otherwise put the numeric size over the typed text.
    if (doc.customText) view_.SetWindowText(ids::kCustomSize, *doc.customText);
}

CalculationOutcome FormSession::Calculate() {
    // Without this, messages from an earlier calculation would be reported again.
    view_.ClearMessages();
    view_.Click(ids::kCalculate);
    CalculationOutcome outcome;
    outcome.limitResult = CheckRecordingLimit(form_->state().settings);
    for (const ShownMessage& m : view_.Messages()) outcome.messages.push_back(m.text);
    return outcome;
}

}  // namespace mevrolt::cli
