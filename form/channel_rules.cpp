// The channel radios choose how many camera rows are shown; the standard
// radios choose the frame-rate items and the legend. None of these handlers
// pulls or pushes: the settings follow the radios at the next pull.
#include <array>

#include "form/column_lists.h"
#include "form/control_ids.h"
#include "form/form_items.h"
#include "form/main_form.h"

namespace mevrolt {
namespace {

// A camera's controls in the order they are shown and hidden; the check box
// comes first because showing a row also checks it.
constexpr std::array<int, 8> RowControls(int camera) {
    return {ids::CameraCheck(camera),
            ids::CameraList(ids::kResolution, camera),
            ids::CameraList(ids::kQuality, camera),
            ids::CameraList(ids::kMotion, camera),
            ids::CameraList(ids::kFrameRate, camera),
            ids::CameraList(ids::kAudio, camera),
            ids::HourText(camera),
            ids::DayText(camera)};
}

// Empties the results only in the form state: the statics keep showing them
// until a push, and a pull that comes first reads them back.
void ShowCameraRows(FormView& view, ReportTexts& texts, int shown) {
    for (int camera = 0; camera < kCameraCount; ++camera) {
        const std::array<int, 8> row = RowControls(camera);
        view.ShowWindow(row[0], true);
        view.SetCheck(row[0], 1);
        for (std::size_t k = 1; k < row.size(); ++k) view.ShowWindow(row[k], true);
        texts.hourTexts[camera].clear();
        texts.dayTexts[camera].clear();
    }
    texts.totalHourText.clear();
    texts.totalDayText.clear();
    texts.hddSizeText.clear();
    texts.fullRecordHoursText.clear();
    texts.fullRecordDaysText.clear();
    for (int camera = shown; camera < kCameraCount; ++camera) {
        for (const int control : RowControls(camera)) view.ShowWindow(control, false);
    }
}

void ShowLegend(FormView& view, ReportTexts& texts, const std::array<const wchar_t*, 5>& legend) {
    for (std::size_t row = 0; row < legend.size(); ++row) texts.legendTexts[row] = legend[row];
    for (std::size_t row = 0; row < legend.size(); ++row) {
        view.SetWindowText(ids::LegendText(static_cast<int>(row)), texts.legendTexts[row]);
    }
}

}  // namespace

void MainForm::On4Ch() { ShowCameraRows(view_, state_.texts, 4); }
void MainForm::On8Ch() { ShowCameraRows(view_, state_.texts, 8); }
void MainForm::On16Ch() { ShowCameraRows(view_, state_.texts, 16); }

void MainForm::OnNtsc() { LoadNtscFrameRates(); }
void MainForm::OnPal() { LoadPalFrameRates(); }

// No selection is set: the lists read as "nothing selected" until a push
// (the model change makes one) selects again.
void MainForm::LoadNtscFrameRates() {
    LoadColumnItems(view_, ids::kFrameRate, items::kNtscFrameRates);
    ShowLegend(view_, state_.texts, kNtscLegend);
}

void MainForm::LoadPalFrameRates() {
    LoadColumnItems(view_, ids::kFrameRate, items::kPalFrameRates, 0);
    ShowLegend(view_, state_.texts, kPalLegend);
}

}  // namespace mevrolt
