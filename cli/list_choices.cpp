#include "cli/list_choices.h"

#include <utility>
#include <vector>

#include "form/control_ids.h"
#include "io/utf8.h"

namespace mevrolt::cli {
namespace {

// What a list offers: each item's position (as a settings document gives
// it) and text.
using Items = std::vector<std::pair<std::size_t, std::wstring>>;

// The control each list name reads: the ALL row's list for a camera column,
// as every camera list holds the same items. Channels are a group of radio
// buttons instead (-1).
int ListControl(const std::string& name) {
    if (name == "models") return ids::kModelList;
    if (name == "disks") return ids::kPresetList;
    constexpr std::array<const char*, ids::kColumnCount> kColumns = {"resolutions", "qualities", "motions", "fps",
                                                                     "audio"};
    for (int c = 0; c < ids::kColumnCount; ++c) {
        if (name == kColumns[static_cast<std::size_t>(c)]) return ids::AllList(c);
    }
    return -1;
}

// A list's items; for channels, the buttons of the channel group the form
// lets a user press with the model it has.
Items Offered(const session::FormSession& session, const std::string& name) {
    Items items;
    if (name == "channels") {
        for (std::size_t k = 0; k < ids::kChannelRadios.size(); ++k) {
            const ControlState& radio = session.view().Control(ids::kChannelRadios[k]);
            if (radio.visible && radio.enabled) items.emplace_back(k, radio.text);
        }
        return items;
    }
    const std::vector<std::wstring>& texts = session.view().Control(ListControl(name)).items;
    for (std::size_t i = 0; i < texts.size(); ++i) items.emplace_back(i, texts[i]);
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
    const std::vector<std::wstring> models = session.view().Control(ids::kModelList).items;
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
