#include "form/user_events.h"

#include "form/control_ids.h"

namespace mevrolt {

using enum UserEvent;

const std::array<EventRoute, 14> kEventRoutes = {{
    {SelectionChange, ids::kModelList, &MainForm::OnModelChange},
    {Click, ids::k4Ch, &MainForm::On4Ch},
    {Click, ids::k8Ch, &MainForm::On8Ch},
    {Click, ids::k16Ch, &MainForm::On16Ch},
    {Click, ids::kNtsc, &MainForm::OnNtsc},
    {Click, ids::kPal, &MainForm::OnPal},
    {SelectionChange, ids::AllList(ids::kResolution), &MainForm::OnAllResolution},
    {SelectionChange, ids::AllList(ids::kQuality), &MainForm::OnAllQuality},
    {SelectionChange, ids::AllList(ids::kMotion), &MainForm::OnAllMotion},
    {SelectionChange, ids::AllList(ids::kFrameRate), &MainForm::OnAllFrameRate},
    {SelectionChange, ids::AllList(ids::kAudio), &MainForm::OnAllAudio},
    {Click, ids::kPresetRadio, &MainForm::OnHddPreset},
    {Click, ids::kCustomRadio, &MainForm::OnHddCustom},
    {Click, ids::kCalculate, &MainForm::OnCalculate},
}};

bool RouteUserEvent(MainForm& form, UserEvent event, int control) {
    for (const EventRoute& route : kEventRoutes) {
        if (route.event == event && route.control == control) {
            (form.*route.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace mevrolt
