// The ALL row sets one column for every camera, hidden rows included.
// Resolution goes through the form state; the other columns copy the
// selection from control to control and reach the state at the next pull.
#include "form/column_lists.h"
#include "form/control_ids.h"
#include "form/main_form.h"

namespace mevrolt {

void MainForm::OnAllResolution() {
    view_.UpdateData(true);
    RecordingSettings& settings = state_.settings;
    const bool modelChosen = settings.model >= 0 && settings.model <= 3;
    const bool resolutionChosen = settings.allResolution >= 0 && settings.allResolution <= 2;
    if (modelChosen && resolutionChosen) {
        for (CameraSettings& camera : settings.cameras) camera.resolution = settings.allResolution;
    }
    view_.UpdateData(false);
}

void MainForm::OnAllQuality() { CopyAllSelection(view_, ids::kQuality); }
void MainForm::OnAllMotion() { CopyAllSelection(view_, ids::kMotion); }
void MainForm::OnAllFrameRate() { CopyAllSelection(view_, ids::kFrameRate); }
void MainForm::OnAllAudio() { CopyAllSelection(view_, ids::kAudio); }

}  // namespace mevrolt
