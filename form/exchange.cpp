#include "form/exchange.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/number_text.h"
#include "form/control_ids.h"

namespace mevrolt {
namespace {

enum class Kind { Selection, Radio, Check, Number, Text };

// A row's field, reached by the index of the control within the row (always
// 0 for a radio group: the whole group carries one position).
using PositionField = std::int32_t& (*)(FormState&, int);
using NumberField = double& (*)(FormState&, int);
using TextField = std::wstring& (*)(FormState&, int);
using Field = std::variant<PositionField, NumberField, TextField>;

struct Binding {
    Kind kind;
    int firstControl;
    int count;  // controls of the row, one field each; or the buttons of one radio group
    Field field;
};

template <std::int32_t RecordingSettings::*F>
std::int32_t& Setting(FormState& s, int) { return s.settings.*F; }

template <std::int32_t CameraSettings::*F>
std::int32_t& Camera(FormState& s, int i) { return s.settings.cameras[i].*F; }

double& CustomSize(FormState& s, int) { return s.settings.customSizeGb; }

template <std::wstring ReportTexts::*F>
std::wstring& Report(FormState& s, int) { return s.texts.*F; }

template <auto ReportTexts::*F>
std::wstring& ReportColumn(FormState& s, int i) { return (s.texts.*F)[i]; }

// Radio rows address their group as a run of numbers.
static_assert(ids::kChannelRadios[2] == ids::kChannelRadios[0] + 2);
static_assert(ids::kStandardRadios[1] == ids::kStandardRadios[0] + 1);
static_assert(ids::kDiskRadios[1] == ids::kDiskRadios[0] + 1);

using enum Kind;
using namespace ids;
using RS = RecordingSettings;
using CS = CameraSettings;
using RT = ReportTexts;
constexpr int kCams = kCameraCount;

// Exchange order. The limit check and the model and ALL-row rules read only
// fields above the custom size, so a pull that stops there has read them all.
constexpr std::array<Binding, 25> kBindings = {{
    {Selection, kModelList, 1, &Setting<&RS::model>},
    {Radio, kChannelRadios[0], 3, &Setting<&RS::channelMode>},
    {Radio, kStandardRadios[0], 2, &Setting<&RS::videoStandard>},
    {Selection, AllList(kResolution), 1, &Setting<&RS::allResolution>},
    {Selection, AllList(kQuality), 1, &Setting<&RS::allQuality>},
    {Selection, AllList(kMotion), 1, &Setting<&RS::allMotion>},
    {Selection, AllList(kFrameRate), 1, &Setting<&RS::allFrameRate>},
    {Selection, AllList(kAudio), 1, &Setting<&RS::allAudio>},
    {Check, CameraCheck(0), kCams, &Camera<&CS::enabled>},
    {Selection, CameraList(kResolution, 0), kCams, &Camera<&CS::resolution>},
    {Selection, CameraList(kQuality, 0), kCams, &Camera<&CS::quality>},
    {Selection, CameraList(kMotion, 0), kCams, &Camera<&CS::motion>},
    {Selection, CameraList(kFrameRate, 0), kCams, &Camera<&CS::frameRate>},
    {Selection, CameraList(kAudio, 0), kCams, &Camera<&CS::audio>},
    {Radio, kDiskRadios[0], 2, &Setting<&RS::hddSizeMode>},
    {Selection, kPresetList, 1, &Setting<&RS::hddPreset>},
    {Number, kCustomSize, 1, &CustomSize},
    {Text, kFirstHourText, kCams, &ReportColumn<&RT::hourTexts>},
    {Text, kFirstDayText, kCams, &ReportColumn<&RT::dayTexts>},
    {Text, kTotalHourText, 1, &Report<&RT::totalHourText>},
    {Text, kTotalDayText, 1, &Report<&RT::totalDayText>},
    {Text, kHddSizeText, 1, &Report<&RT::hddSizeText>},
    {Text, kFullRecordHoursText, 1, &Report<&RT::fullRecordHoursText>},
    {Text, kFullRecordDaysText, 1, &Report<&RT::fullRecordDaysText>},
    {Text, kFirstLegendText, 5, &ReportColumn<&RT::legendTexts>},
}};

int PullRadio(const FormView& view, int first, int count) {
    for (int k = 0; k < count; ++k) {
        if (view.GetCheck(first + k) != 0) return k;
    }
    return -1;
}

void PushRadio(FormView& view, int first, int count, int position) {
    for (int k = 0; k < count; ++k) view.SetCheck(first + k, k == position ? 1 : 0);
}

// The failure path of a number: the request, then the focus on the field
// (where the user can reach it), and the pull ends.
bool ReportNotANumber(FormView& view, int control) {
    view.MessageBox(kNumberRequest, MessageIcon::Exclamation);
    if (view.IsWindowEnabled(control)) view.FocusAndSelectAll(control);
    return false;
}

bool Pull(FormView& view, const Binding& b, FormState& state, int i) {
    const int id = b.firstControl + i;
    switch (b.kind) {
        case Selection: std::get<PositionField>(b.field)(state, i) = view.GetCurSel(id); break;
        case Check: std::get<PositionField>(b.field)(state, i) = view.GetCheck(id); break;
        case Kind::Radio:
            std::get<PositionField>(b.field)(state, i) = PullRadio(view, b.firstControl, b.count);
            break;
        case Number: {
            const std::optional<double> value = ParseLeadingDecimal(view.GetWindowText(id));
            if (!value) return ReportNotANumber(view, id);
            std::get<NumberField>(b.field)(state, i) = *value;
            break;
        }
        case Text: view.ReadWindowText(id, std::get<TextField>(b.field)(state, i)); break;
    }
    return true;
}

void Push(FormView& view, const Binding& b, FormState& state, int i) {
    const int id = b.firstControl + i;
    switch (b.kind) {
        case Selection: view.SetCurSel(id, std::get<PositionField>(b.field)(state, i)); break;
        case Check: view.SetCheck(id, std::get<PositionField>(b.field)(state, i)); break;
        case Kind::Radio:
            PushRadio(view, b.firstControl, b.count, std::get<PositionField>(b.field)(state, i));
            break;
        case Number:
            view.SetWindowText(id, FormatGeneral(std::get<NumberField>(b.field)(state, i), kFieldPrecision));
            break;
        case Text: view.SetWindowText(id, std::get<TextField>(b.field)(state, i)); break;
    }
}

}  // namespace

bool ExchangeForm(FormView& view, FormState& state, bool pull) {
    for (const Binding& b : kBindings) {
        const int fields = b.kind == Kind::Radio ? 1 : b.count;
        for (int i = 0; i < fields; ++i) {
            if (!pull) {
                Push(view, b, state, i);
            } else if (!Pull(view, b, state, i)) {
                return false;
            }
        }
    }
    return true;
}

bool FormView::UpdateData(bool pull) {
    // A view exchanges only once a form has bound its state (MainForm does so
    // in its constructor).
    if (state_ == nullptr) return false;
    return ExchangeForm(*this, *state_, pull);
}

}  // namespace mevrolt
