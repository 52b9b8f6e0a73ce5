/*
 * Turns the parsed flags into steps on a form session: model, channel count, ALL row, single
 * cameras, then disk. Each text is looked up in its list just before it is chosen, so it is
 * matched against what the earlier steps left there. The order carries meaning: the camera limit
 * depends on the channel count, and a camera's own values come after the ALL row's.
 */
#include "cli/apply_request.h"

#include <algorithm>
#include <string>
#include <vector>

#include "form/form_items.h"
#include "form/recorder.h"
#include "io/input_error.h"
#include "io/json_text.h"
#include "io/utf8.h"

namespace mevrolt::cli {
namespace {

using io::InputError;
using io::MessageString;
using session::FormSession;

// Folds A to Z only; other letters compare as they stand, whatever the locale.
std::wstring Lower(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return out;
}

std::wstring Trim(std::wstring_view text) {
    // Spaces alone are cut, not tabs; a text of nothing but spaces comes back empty.
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return {};
    return std::wstring(text.substr(first, text.find_last_not_of(L' ') - first + 1));
}

int ResolveItem(const FormSession& session, ListRef list, const std::string& text, const std::string& option) {
    const items::Texts items = session.model().Items(list);
    const std::wstring wanted = Lower(io::FromUtf8(text));
    // The first item equal apart from case wins, so "720p" finds "720P". The text is not trimmed,
    // and part of an item does not match.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Lower(items[i]) == wanted) return static_cast<int>(i);
    }
    throw InputError(option + ": unknown item " + MessageString(text) + "; allowed: " + session.ItemNames(list));
}

int ResolveModel(const FormSession& session, const std::string& text) {
    const items::Texts items = session.model().Items(ListRef::ModelList());
    // all_of is true for an empty text, so the empty test keeps stoul from throwing on "".
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // The length test keeps a long run of digits out of stoul, where it could overflow. "02"
        // is position 2, while "002" becomes items.size() and is refused below.
        const std::size_t position = text.size() <= 2 ? std::stoul(text) : items.size();
        if (position < items.size()) return static_cast<int>(position);
        throw InputError("--model: position " + text + " is outside the list; allowed: 0 to " +
                         std::to_string(items.size() - 1) + " or " + session.ItemNames(ListRef::ModelList()));
    }
    // The whole item, or its class or name alone.
    const std::wstring wanted = Lower(Trim(io::FromUtf8(text)));
    std::vector<int> matches;
    for (std::size_t i = 0; i < items::kModels.size(); ++i) {
        if (Lower(items::kModels[i]) == wanted || Lower(items::kModelClasses[i]) == wanted ||
            Lower(items::kModelNames[i]) == wanted) {
            matches.push_back(static_cast<int>(i));
        }
    }
    // A class shared by several models gives several matches and is refused as ambiguous rather
    // than settled by list order.
    if (matches.size() == 1) return matches.front();
    throw InputError("--model: " + std::string(matches.empty() ? "unknown" : "ambiguous") + " model " + MessageString(text) +
                     "; allowed: 0 to 3, " + session.ItemNames(ListRef::ModelList()) +
                     ", or the text before or after the colon");
}

void ChooseText(FormSession& session, ListRef list, const std::string& text, const std::string& option) {
    session.ChooseItem(list, ResolveItem(session, list, text, option), option + " " + MessageString(text));
}

}  // namespace

void ApplyRequest(FormSession& session, const Request& r) {
    if (r.model) session.ChooseModel(ResolveModel(session, *r.model), "--model " + MessageString(*r.model));
    if (r.channels) {
        // The parser admits 4, 8 and 16 only, so the last branch, mode 2, is 16.
        session.ChooseChannelMode(*r.channels == 4 ? 0 : *r.channels == 8 ? 1 : 2,
                                  "--channels " + std::to_string(*r.channels));
    }
    for (int c = 0; c < kColumns; ++c) {
        const auto& text = r.all[static_cast<std::size_t>(c)];
        if (text) ChooseText(session, ListRef::All(c), *text, std::string("--") + kColumnNames[static_cast<std::size_t>(c)]);
    }
    for (const CameraRequest& cam : r.cameras) {
        const int index = cam.camera - 1;
        const std::string option = "--camera " + std::to_string(cam.camera);
        // Read after the channel count is set: with 8 cameras shown, "--camera 9:off" is refused.
        const int shown = session.ShownCameras();
        if (cam.camera > shown) {
            throw InputError(option + ": only cameras 1 to " + std::to_string(shown) +
                             " are shown with the chosen channel count");
        }
        // On or off is applied before the camera's columns, wherever it stood in the argument.
        if (cam.records) session.SetRecording(index, *cam.records, option);
        for (int c = 0; c < kColumns; ++c) {
            const auto& text = cam.columns[static_cast<std::size_t>(c)];
            if (text) {
                ChooseText(session, ListRef::Camera(c, index), *text,
                           option + " " + kColumnNames[static_cast<std::size_t>(c)]);
            }
        }
    }
    if (r.disk) {
        // The disk mode is switched to the preset list before an item is picked from it.
        session.ChooseDiskMode(0, "--disk");
        ChooseText(session, ListRef::PresetList(), *r.disk, "--disk");
    }
    if (r.customGb) session.TypeCustomSize(io::FromUtf8(*r.customGb));
}

}  // namespace mevrolt::cli
