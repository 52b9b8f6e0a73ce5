// The user events the form handles, and the one table that routes each to
// its handler. Every view (a window, the in-memory view) raises these and
// lets RouteUserEvent pick the handler, so the routing exists only once.
#pragma once

#include <array>

#include "form/main_form.h"

namespace mevrolt {

enum class UserEvent { SelectionChange, Click };

struct EventRoute {
    UserEvent event;
    int control;
    void (MainForm::*handler)();
};

extern const std::array<EventRoute, 14> kEventRoutes;

// Runs the handler of the event; false when the form does not handle it
// (a camera check box, a camera list, the disk-size list, ...).
bool RouteUserEvent(MainForm& form, UserEvent event, int control);

}  // namespace mevrolt
