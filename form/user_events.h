// The user events a view reports, and the one table that says which rule of
// the form each raises. Every view (a window, the page, the in-memory view)
// reports a change of any control the user can change; the table decides
// what follows, so the routing exists only once.
#pragma once

#include <array>

#include "form/recorder.h"

namespace mevrolt {

enum class UserEvent { SelectionChange, Click };

struct EventRoute {
    UserEvent event;
    int control;
    // The rule, and what it said.
    Notices (*rule)(Recorder&);
};

extern const std::array<EventRoute, 14> kEventRoutes;

// The route of the event, or null for a change that raises no rule (a
// camera's list or check box, the disk-size list).
const EventRoute* RouteOf(UserEvent event, int control);

}  // namespace mevrolt
