#include "cli/list_choices.h"

#include <vector>

#include "form/control_ids.h"
#include "io/utf8.h"

namespace mevrolt::cli {
namespace {

using Items = std::vector<std::wstring>;

// The control each --list name reads: the ALL row's list for a camera
// column, as every camera list holds the same items.
int ListControl(const std::string& name) {
    if (name == "models") return ids::kModelList;
    if (name == "disks") return ids::kPresetList;
    constexpr std::array<const char*, ids::kColumnCount> kColumns = {"resolutions", "qualities", "motions", "fps",
                                                                     "audio"};
    for (int c = 0; c < ids::kColumnCount; ++c) {
        if (name == kColumns[static_cast<std::size_t>(c)]) return ids::AllList(c);
    }
    return -1;  // the command line lets only kListNames through
}

void PrintItems(std::ostream& out, const Items& items, const char* indent) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        out << indent << i << "  " << session::ToUtf8(items[i]) << '\n';
    }
}

}  // namespace

void PrintChoices(std::ostream& out, session::FormSession& session, const std::string& name, bool modelChosen) {
    const int list = ListControl(name);
    if (modelChosen || list == ids::kModelList) {
        PrintItems(out, session.view().Control(list).items, "");
        return;
    }
    // The form refills lists when the model changes: choose each model as a
    // user would and see what the list then holds.
    const Items models = session.view().Control(ids::kModelList).items;
    std::vector<Items> perModel;
    for (std::size_t m = 0; m < models.size(); ++m) {
        session.ChooseModel(static_cast<int>(m), "--list " + name);
        perModel.push_back(session.view().Control(list).items);
    }
    bool same = true;
    for (const Items& items : perModel) same = same && items == perModel.front();
    if (same) {
        PrintItems(out, perModel.front(), "");
        return;
    }
    for (std::size_t m = 0; m < models.size(); ++m) {
        out << session::ToUtf8(models[m]) << '\n';
        PrintItems(out, perModel[m], "  ");
    }
}

}  // namespace mevrolt::cli
