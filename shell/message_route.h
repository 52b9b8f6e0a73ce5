// The routing table of a dialog class: which handler answers which message,
// and for WM_COMMAND which notification from which controls. A class keeps
// one static table; RouteMessage walks it in order.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "shell/win32.h"

namespace mevrolt {

// A handler's answer: nothing when the message goes on to the next entry
// and at last to the platform's default handling.
using RouteResult = std::optional<LRESULT>;

template <class Dialog>
struct MessageRoute {
    UINT message;
    // WM_COMMAND only: the notification code and the range of control ids.
    UINT notification = 0;
    int firstControl = 0;
    int lastControl = 0;
    RouteResult (*handler)(Dialog&, WPARAM, LPARAM) = nullptr;
};

template <class Dialog, std::size_t N>
RouteResult RouteMessage(const std::array<MessageRoute<Dialog>, N>& routes, Dialog& dialog, UINT message,
                         WPARAM wParam, LPARAM lParam) {
    for (const MessageRoute<Dialog>& route : routes) {
        if (route.message != message) continue;
        if (message == WM_COMMAND) {
            const int control = LOWORD(wParam);
            if (HIWORD(wParam) != route.notification || control < route.firstControl ||
                control > route.lastControl) {
                continue;
            }
        }
        if (RouteResult result = route.handler(dialog, wParam, lParam)) return result;
    }
    return std::nullopt;
}

}  // namespace mevrolt
