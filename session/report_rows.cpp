/*
 * Reads what a recorder's form currently shows and turns it into UTF-8 text for output.
 * ShownCameraRows walks the cameras and takes each list's choice through Selected, while Shown
 * fetches a single result text by member pointer.
 */
#include "session/report_rows.h"

#include "io/utf8.h"

namespace mevrolt::session {

using io::ToUtf8;

std::string Shown(const Recorder& form, std::wstring ReportTexts::*text) { return ToUtf8(form.shown().texts.*text); }

std::string Selected(const Recorder& form, ListRef list) {
    const int position = form.Selected(list);
    // A negative position means no selection and must be caught before the cast, which would turn
    // -1 into a huge index.
    return position < 0 ? "-" : ToUtf8(form.Items(list)[static_cast<std::size_t>(position)]);
}

std::vector<CameraRow> ShownCameraRows(const Recorder& form) {
    const ShownForm& shown = form.shown();
    std::vector<CameraRow> rows;
    for (int camera = 0; camera < kCameraCount; ++camera) {
        const auto i = static_cast<std::size_t>(camera);
        if (!shown.rowShown[i]) continue;  // rows beyond the channel count
        CameraRow row;
        // Numbered from 1 by the camera's own index, so a skipped row leaves a gap instead of
        // renumbering the rest.
        row.camera = camera + 1;
        row.name = ToUtf8(items::CameraCaption(camera));
        row.record = shown.cameraCheck[i] == 1 ? "on" : "off";
        for (int c = 0; c < kColumns; ++c) {
            row.columns[static_cast<std::size_t>(c)] = Selected(form, ListRef::Camera(c, camera));
        }
        row.hourText = ToUtf8(shown.texts.hourTexts[i]);
        row.dayText = ToUtf8(shown.texts.dayTexts[i]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace mevrolt::session
