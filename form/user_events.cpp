/*
 * Ties a pair of user event and control number to the form rule it raises. RouteOf finds the
 * pair's entry, and the caller then runs its function on a Recorder. The adapters give every rule
 * the one signature the table stores: those for list changes and radio clicks run the handler
 * first and take its notices afterwards, while CALCULATE brings its notices in its own result.
 */
#include "form/user_events.h"

#include "form/control_ids.h"

namespace mevrolt {
namespace {

// The column is a template argument because a plain function pointer carries no data of its own.
template <int Column>
Notices AllChanged(Recorder& r) {
    r.OnSelectionChange(ListRef::All(Column));
    return r.TakeNotices();
}

template <Radio R>
Notices Clicked(Recorder& r) {
    r.OnClick(R);
    return r.TakeNotices();
}

Notices ModelChanged(Recorder& r) {
    r.OnSelectionChange(ListRef::ModelList());
    return r.TakeNotices();
}

Notices Calculated(Recorder& r) { return r.Calculate().notices; }

}  // namespace

using enum UserEvent;

// The count is part of the type and repeated in the header. With fewer entries than the count, the
// rest would hold a null rule.
const std::array<EventRoute, 14> kEventRoutes = {{
    {SelectionChange, ids::kModelList, &ModelChanged},
    {Click, ids::k4Ch, &Clicked<Radio::Ch4>},
    {Click, ids::k8Ch, &Clicked<Radio::Ch8>},
    {Click, ids::k16Ch, &Clicked<Radio::Ch16>},
    {Click, ids::kNtsc, &Clicked<Radio::Ntsc>},
    {Click, ids::kPal, &Clicked<Radio::Pal>},
    {SelectionChange, ids::AllList(ids::kResolution), &AllChanged<ids::kResolution>},
    {SelectionChange, ids::AllList(ids::kQuality), &AllChanged<ids::kQuality>},
    {SelectionChange, ids::AllList(ids::kMotion), &AllChanged<ids::kMotion>},
    {SelectionChange, ids::AllList(ids::kFrameRate), &AllChanged<ids::kFrameRate>},
    {SelectionChange, ids::AllList(ids::kAudio), &AllChanged<ids::kAudio>},
    {Click, ids::kPresetRadio, &Clicked<Radio::PresetSize>},
    {Click, ids::kCustomRadio, &Clicked<Radio::CustomSize>},
    {Click, ids::kCalculate, &Calculated},
}};

// Both halves must match, so a click on the model list finds nothing. The pointer leads into the
// constant table and need not be freed.
const EventRoute* RouteOf(UserEvent event, int control) {
    for (const EventRoute& route : kEventRoutes) {
        if (route.event == event && route.control == control) return &route;
    }
    return nullptr;
}

}  // namespace mevrolt
