// The one routine that moves values between the controls and the form state,
// in both directions, for any FormView. FormView::UpdateData is its only
// caller; the binding table it walks is private to exchange.cpp so that no
// second walker can grow elsewhere.
#pragma once

#include <string_view>

#include "form/form_state.h"
#include "form/form_view.h"

namespace mevrolt {


// Pull (true): controls into the state, stopping at a custom size that is no
// number (after the request and the focus move) with false. Push (false):
// the state into the controls; never fails.
bool ExchangeForm(FormView& view, FormState& state, bool pull);

}  // namespace mevrolt
