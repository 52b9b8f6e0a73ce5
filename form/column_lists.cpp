/*
 * Refills or copies one column's lists through the view, reaching them by their consecutive
 * control numbers.
 */
#include "form/column_lists.h"

namespace mevrolt {

void LoadColumnItems(FormView& view, int column, items::Texts texts, int selection) {
    for (int k = 0; k < kColumnListCount; ++k) {
        const int list = ColumnList(column, k);
        view.ResetContent(list);
        for (const std::wstring_view text : texts) view.AddString(list, text);
        // Selected only after the items are added, because the position refers to the refilled
        // list.
        if (selection >= 0) view.SetCurSel(list, selection);
    }
}

void CopyAllSelection(FormView& view, int column) {
    for (int camera = 0; camera < kCameraCount; ++camera) {
        view.SetCurSel(ids::CameraList(column, camera), view.GetCurSel(ids::AllList(column)));
    }
}

}  // namespace mevrolt
