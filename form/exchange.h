// The one routine that moves values between the controls and the recorder's
// form as shown, for any FormView: the whole form or what changed out to the
// controls, and a control's new value in from it after the user changed it.
// The binding table it walks is private to exchange.cpp so that no second
// walker can grow elsewhere.
#pragma once

#include "form/form_view.h"
#include "form/recorder.h"

namespace mevrolt {

enum class Direction { Show, Read };

// Show: writes to the view every bound value of `shown` that differs from
// `before` (what the view holds now), or every one where `before` is null. Read: takes every value a user can
// change (selections, checks, the typed size) from the view into `shown`,
// as the window's own exchange reads the controls; true when `control` is
// one of them.
bool ExchangeForm(FormView& view, ShownForm& shown, const ShownForm* before, Direction direction, int control = 0);

}  // namespace mevrolt
