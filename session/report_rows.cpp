#include "session/report_rows.h"

#include "io/utf8.h"

namespace mevrolt::session {

using io::ToUtf8;

std::string Shown(const InMemoryView& view, int control) { return ToUtf8(view.GetWindowText(control)); }

std::string Selected(const InMemoryView& view, int list) {
    const int position = view.GetCurSel(list);
    return position < 0 ? "-" : ToUtf8(view.GetLBText(list, position));
}

std::vector<CameraRow> ShownCameraRows(const InMemoryView& view) {
    std::vector<CameraRow> rows;
    for (int camera = 0; camera < kCameraCount; ++camera) {
        if (!view.Control(ids::CameraCheck(camera)).visible) continue;  // rows beyond the channel count
        CameraRow row;
        row.camera = camera + 1;
        row.name = Shown(view, ids::CameraCheck(camera));
        row.record = view.GetCheck(ids::CameraCheck(camera)) == 1 ? "on" : "off";
        for (int c = 0; c < ids::kColumnCount; ++c) {
            row.columns[static_cast<std::size_t>(c)] = Selected(view, ids::CameraList(c, camera));
        }
        row.hourText = Shown(view, ids::HourText(camera));
        row.dayText = Shown(view, ids::DayText(camera));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace mevrolt::session
