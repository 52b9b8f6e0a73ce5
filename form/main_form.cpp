#include "form/main_form.h"

#include <array>
#include <optional>

#include "form/control_ids.h"
#include "form/exchange.h"

namespace mevrolt {

MainForm::MainForm(FormView& view) : view_(view) {}

void MainForm::Start() { Present({}, true); }

bool MainForm::OnUserEvent(UserEvent event, int control) {
    // A view may report the form's own writes (a window's edit field does);
    // they are no user's change.
    if (presenting_) return false;
    // The controls hold what the user chose, some of it without a word (the
    // custom size field reports no change of its own): all of it is read as
    // each event comes, as the window's handlers read it.
    const bool input = ExchangeForm(view_, presented_, nullptr, Direction::Read, control);
    const EventRoute* route = RouteOf(event, control);
    if (!input && route == nullptr) return false;
    model_.TakeInputs(presented_);
    Present(route != nullptr ? route->rule(model_) : Notices{});
    return true;
}

namespace {

// What a control is to the form, by its number.
std::optional<ListRef> ListAt(int control) {
    if (control == ids::kModelList) return ListRef::ModelList();
    if (control == ids::kPresetList) return ListRef::PresetList();
    const int first = ids::AllList(0);
    if (control >= first && control < first + kColumns * ids::kColumnBlock) {
        const int k = control - first;
        return ListRef{ListRef::Kind::Column, k / ids::kColumnBlock, k % ids::kColumnBlock};
    }
    return std::nullopt;
}

constexpr std::array<int, 7> kRadios = {ids::k4Ch,  ids::k8Ch,         ids::k16Ch,       ids::kNtsc,
                                        ids::kPal,  ids::kPresetRadio, ids::kCustomRadio};

}  // namespace

bool MainForm::Choose(int list, int position) {
    const std::optional<ListRef> ref = ListAt(list);
    if (!ref || !model_.Choose(*ref, position)) return false;
    Present(model_.TakeNotices());
    return true;
}

bool MainForm::Click(int control) {
    if (control == ids::kCalculate) {
        Calculate();
        return true;
    }
    for (std::size_t k = 0; k < kRadios.size(); ++k) {
        if (kRadios[k] != control) continue;
        if (!model_.Click(static_cast<Radio>(k))) return false;
        Present(model_.TakeNotices());
        return true;
    }
    const int camera = control - ids::CameraCheck(0);
    if (camera < 0 || camera >= kCameraCount || !model_.ClickCamera(camera)) return false;
    Present({});
    return true;
}

bool MainForm::Type(int edit, std::wstring_view text) {
    if (edit != ids::kCustomSize || !model_.TypeCustomSize(text)) return false;
    presented_.customText = text;  // the field shows what was typed already
    return true;
}

CalculateResult MainForm::Calculate() {
    CalculateResult result = model_.Calculate();
    Present(result.notices);
    return result;
}

void MainForm::ShowForm(const Recorder& model) {
    model_ = model;
    Present({});
}

RecordingSettings MainForm::ShownSettings() {
    ExchangeForm(view_, presented_, nullptr, Direction::Read);
    model_.TakeInputs(presented_);
    return model_.ReadSettings();
}

// What the form said comes first, as its message boxes open before the
// handler goes on; then the controls take what changed.
void MainForm::Present(const Notices& notices, bool everything) {
    presenting_ = true;
    for (const Notice& notice : notices) {
        view_.ShowMessage(notice.text, notice.icon);
        if (notice.focusCustomSize) view_.FocusAndSelectAll(ids::kCustomSize);
    }
    ExchangeForm(view_, const_cast<ShownForm&>(model_.shown()), everything ? nullptr : &presented_, Direction::Show);
    presented_ = model_.shown();
    presenting_ = false;
}

}  // namespace mevrolt
