#include "cli/list_choices.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "form/recorder.h"
#include "io/utf8.h"

namespace mevrolt::cli {
namespace {

// What a list offers: each item's position (as a settings document gives
// it) and text.
using Items = std::vector<std::pair<std::size_t, std::wstring>>;

// The list each name reads: the ALL row's list for a camera column, as
// every camera list holds the same items. Channels are a group of radio
// buttons instead (none).
std::optional<ListRef> ListNamed(const std::string& name) {
    if (name == "models") return ListRef::ModelList();
    if (name == "disks") return ListRef::PresetList();
    constexpr std::array<const char*, kColumns> kColumnLists = {"resolutions", "qualities", "motions", "fps", "audio"};
    for (int c = 0; c < kColumns; ++c) {
        if (name == kColumnLists[static_cast<std::size_t>(c)]) return ListRef::All(c);
    }
    return std::nullopt;
}

// A list's items; for channels, the buttons of the channel group the form
// lets a user press with the model it has.
Items Offered(const session::FormSession& session, const std::string& name) {
    Items items;
    if (name == "channels") {
        constexpr std::array<std::pair<Radio, const wchar_t*>, 3> kChannels = {
            {{Radio::Ch4, L"4CH"}, {Radio::Ch8, L"8CH"}, {Radio::Ch16, L"16CH"}}};
        for (std::size_t k = 0; k < kChannels.size(); ++k) {
            if (session.model().Usable(kChannels[k].first)) items.emplace_back(k, kChannels[k].second);
        }
        return items;
    }
    const items::Texts texts = session.model().Items(*ListNamed(name));
    for (std::size_t i = 0; i < texts.size(); ++i) items.emplace_back(i, std::wstring(texts[i]));
    return items;
}

void PrintItems(std::ostream& out, const Items& items, const char* indent) {
    for (const auto& [position, text] : items) out << indent << position << "  " << io::ToUtf8(text) << '\n';
}

}  // namespace

void PrintChoices(std::ostream& out, session::FormSession& session, const std::string& name, bool modelChosen) {
    if (modelChosen || name == "models") {
        PrintItems(out, Offered(session, name), "");
        return;
    }
    // The form refills lists and enables the channel counts when the model
    // changes: choose each model as a user would and see what it then offers.
    const items::Texts models = session.model().Items(ListRef::ModelList());
    std::vector<Items> perModel;
    for (std::size_t m = 0; m < models.size(); ++m) {
        session.ChooseModel(static_cast<int>(m), "--list " + name);
        perModel.push_back(Offered(session, name));
    }
    bool same = true;
    for (const Items& items : perModel) same = same && items == perModel.front();
    if (same) {
        PrintItems(out, perModel.front(), "");
        return;
    }
    for (std::size_t m = 0; m < models.size(); ++m) {
        out << io::ToUtf8(models[m]) << '\n';
        PrintItems(out, perModel[m], "  ");
    }
}

}  // namespace mevrolt::cli
