// The behaviour of the main form, written once against FormView: it owns the
// form state and answers every user event. A window, the command line and
// the tests all drive this same object through their own view.
#pragma once

#include "form/form_state.h"
#include "form/form_view.h"

namespace mevrolt {

class MainForm {
public:
    // Binds the view to this form's state; the view must outlive the form.
    explicit MainForm(FormView& view);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // The whole start-up of a view that already holds the template's items:
    // push of the defaults, custom size field disabled, then
    // InitModelAndDiskLists. Every front-end runs it, the window too (whose
    // dialog has pushed the defaults once already: pushing them again sends
    // no notification and changes nothing).
    void Start();

    // Calculate command.
    void OnCalculate();

    // Recorder model selection.
    void InitModelAndDiskLists();
    void OnModelChange();
    void ResetForModel();
    void LoadSdResolutions();
    void LoadHdResolutions();

    // Channel count and video standard.
    void On4Ch();
    void On8Ch();
    void On16Ch();
    void OnNtsc();
    void OnPal();
    void LoadNtscFrameRates();
    void LoadPalFrameRates();

    // ALL row and disk size mode.
    void OnAllResolution();
    void OnAllQuality();
    void OnAllMotion();
    void OnAllFrameRate();
    void OnAllAudio();
    void OnHddPreset();
    void OnHddCustom();

    const FormState& state() const { return state_; }
    FormState& state() { return state_; }
    FormView& view() { return view_; }

private:
    FormState state_;
    FormView& view_;
};

}  // namespace mevrolt
