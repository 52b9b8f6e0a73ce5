// The whole main form, driven by a random user: choose any item of any list,
// click any control, type any text into the custom size field, calculate.
// Nothing may crash, throw or trip a sanitizer, and the form's invariants
// (fuzz/form_invariants.h) must hold after every single action.
//
// Input: a sequence of actions, each an opcode byte (modulo 5) and its
// operands:
//   0 list, position  choose; list modulo the 87 lists, position modulo
//                     (items + 2) - 1, so "no item" and "one past" come too
//   1 control         click control 999 + (byte modulo 159): every number
//                     of the form and one beyond each end
//   2 length, text    type length modulo 32 characters (fuzz/byte_reader.h)
//   3                 click CALCULATE
//   4                 show the standard radios, as a shell that did not hide
//                     them would, so that NTSC and PAL can be clicked
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "form/control_ids.h"
#include "form/main_form.h"
#include "form/memory_view.h"
#include "fuzz/byte_reader.h"
#include "fuzz/form_invariants.h"
#include "fuzz/require.h"

namespace {

using namespace mevrolt;
using namespace mevrolt::fuzz;

// The model list, the disk-size list and the 85 lists of the camera table.
constexpr int kColumnLists = ids::kColumnCount * ids::kColumnBlock;
constexpr int kListCount = 2 + kColumnLists;

int ListAt(int index) {
    if (index == 0) return ids::kModelList;
    if (index == 1) return ids::kPresetList;
    return ids::AllList(ids::kResolution) + (index - 2);
}

constexpr int kFirstClickable = ids::kFirstControl - 1;
constexpr int kClickRange = ids::kLastControl - ids::kFirstControl + 3;
constexpr std::size_t kLongestTyping = 32;

void CheckAll(const InMemoryView& view, const std::set<std::wstring>& customTexts) {
    CheckColumnItems(view);
    CheckDiskSizeControls(view);
    CheckShownRows(view);
    CheckResultTexts(view, customTexts);
    CheckMessages(view);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    InMemoryView view;
    MainForm form(view);
    view.Connect(form);
    form.Start();
    std::set<std::wstring> customTexts;  // what the field held at each calculation
    CheckAll(view, customTexts);

    while (!in.empty()) {
        switch (in.Byte() % 5) {
            case 0: {
                const int list = ListAt(in.Byte() % kListCount);
                const int choices = static_cast<int>(view.Control(list).items.size()) + 2;
                view.ChooseItem(list, in.Byte() % choices - 1);
                break;
            }
            case 1: {
                const int control = kFirstClickable + in.Byte() % kClickRange;
                if (control == ids::kCalculate) customTexts.insert(view.Text(ids::kCustomSize));
                view.Click(control);
                break;
            }
            case 2: {
                const std::size_t length = in.Byte() % kLongestTyping;
                view.Type(ids::kCustomSize, in.Text(length));
                break;
            }
            case 3:
                customTexts.insert(view.Text(ids::kCustomSize));
                FUZZ_REQUIRE(view.Click(ids::kCalculate));
                if (view.Messages().empty()) CheckFiguresShowEstimate(view, form.state().estimate);
                break;
            default:
                for (const int control : {ids::kVideoGroup, ids::kNtsc, ids::kPal}) view.ShowControl(control, true);
                break;
        }
        CheckAll(view, customTexts);
        view.ClearMessages();
    }
    return 0;
}
