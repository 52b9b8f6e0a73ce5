// The recorder's form, set as a user sets it: each step a user takes, with
// the refusal a user meets where the form does not offer it, so that
// mevrolt-calc, the page and a quote give exactly the figures and texts the
// window gives.
#pragma once

#include <string>
#include <string_view>

#include "form/recorder.h"
#include "session/result_document.h"
#include "session/settings_document.h"

namespace mevrolt::session {

class FormSession {
public:
    // A fresh form, as the window opens it. Cheap to make and to copy.
    FormSession() = default;

    // The steps a user takes. Each refuses what the form does not offer at
    // that point with an InputError that begins with `asked` (the key or
    // flag and its value) and says what is offered instead.
    void ChooseModel(int position, const std::string& asked);
    void ChooseChannelMode(int mode, const std::string& asked);
    void ChooseItem(ListRef list, int position, const std::string& asked);
    void SetRecording(int camera, bool records, const std::string& asked);
    void ChooseDiskMode(int mode, const std::string& asked);
    void TypeCustomSize(std::wstring_view text);

    // Applies a document along the same path, each key given one step, in
    // the order a user works through the window: model (its rules run),
    // channel count, ALL row, each camera, disk. A key left out is no step.
    // The video standard is only checked: the form shows no choice of it.
    // Rows the channel count hides still take the document's positions, as
    // the window's own record holds all sixteen. Throws InputError naming the
    // first key whose value the form does not offer.
    void Apply(const SettingsDocument& document);

    // The choices the controls show now, read as CALCULATE reads them, with
    // the form's own record left as it was. A custom size that is no number
    // leaves a fresh form's size.
    RecordingSettings ShownSettings() const { return model_.ReadSettings(); }

    // Presses "CALCULATE" and reports what the form showed.
    CalculationOutcome Calculate();

    // The camera rows the chosen channel count shows.
    int ShownCameras() const { return model_.ShownCameras(); }
    // The list's items as a quoted, comma-separated list, for messages.
    std::string ItemNames(ListRef list) const;

    const FormState& state() const { return model_.state(); }
    const Recorder& model() const { return model_; }

private:
    Recorder model_;
};

}  // namespace mevrolt::session
