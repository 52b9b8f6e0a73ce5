// The one routine that moves values between the controls and the form state,
// in both directions, for any FormView. FormView::UpdateData is its only
// caller; the binding table it walks is private to exchange.cpp so that no
// second walker can grow elsewhere.
#pragma once

#include <string_view>

#include "form/form_state.h"
#include "form/form_view.h"

namespace mevrolt {

// The platform's own request for a number, shown when the custom size does
// not read as one.
inline constexpr std::wstring_view kNumberRequest = L"숫자를 입력하십시오.";

// The significant digits with which a number field shows its value; the
// pull refuses whatever this precision could not write back.
inline constexpr int kFieldPrecision = 15;

// Pull (true): controls into the state, stopping at a custom size that is no
// number (after the request and the focus move) with false. Push (false):
// the state into the controls; never fails.
bool ExchangeForm(FormView& view, FormState& state, bool pull);

}  // namespace mevrolt
