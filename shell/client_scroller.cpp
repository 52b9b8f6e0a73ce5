/*
 * Keeps a scroll position over content larger than the window and moves the child windows to
 * match. The bars, the wheel and ScrollIntoView each work out a wanted position and pass it to
 * ScrollTo, the one place that clamps it, shifts the children and changes position_. Limits are
 * measured from the current client area at each call, so SetContent must run again after a resize
 * to refresh the bars.
 */
#include "shell/client_scroller.h"

#include <algorithm>

namespace mevrolt {
namespace {

LONG& Along(POINT& p, int bar) { return bar == SB_HORZ ? p.x : p.y; }
LONG Along(SIZE s, int bar) { return bar == SB_HORZ ? s.cx : s.cy; }

}  // namespace

void ClientScroller::Reset() {
    // Goes through ScrollTo because the children have to move back as well; zeroing position_
    // alone would leave them displaced.
    ScrollTo({0, 0});
    content_ = {};
    ShowScrollBar(window_, SB_BOTH, FALSE);
    wheelRest_[0] = wheelRest_[1] = 0;
}

void ClientScroller::SetContent(SIZE content, SIZE line) {
    content_ = content;
    // At least one pixel, so that a line or page step always moves.
    line_ = {std::max(line.cx, LONG{1}), std::max(line.cy, LONG{1})};
    UpdateBars();
    // Clamps the old position to the new range: at 600 with a client height of 400, content shrunk
    // to 700 leaves a limit of 300, and the view moves there.
    ScrollTo(position_);
}

SIZE ClientScroller::Client() const {
    RECT client{};
    GetClientRect(window_, &client);
    return {client.right, client.bottom};
}

POINT ClientScroller::Limit() const {
    const SIZE client = Client();
    return {std::max(LONG{0}, content_.cx - client.cx), std::max(LONG{0}, content_.cy - client.cy)};
}

bool ClientScroller::Scrolls(int bar) const {
    const POINT limit = Limit();
    return (bar == SB_HORZ ? limit.x : limit.y) > 0;
}

// Showing one bar narrows the client area the other is measured against;
// the second pass settles that.
void ClientScroller::UpdateBars() {
    for (int pass = 0; pass < 2; ++pass) {
        for (int bar : {SB_HORZ, SB_VERT}) {
            const LONG content = Along(content_, bar);
            const LONG page = Along(Client(), bar);
            ShowScrollBar(window_, bar, content > page);
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            // The range includes its last value. Content 1000 and page 400 give 999 - 400 + 1 =
            // 600 as the furthest position, the same as Limit.
            info.nMax = std::max(content - 1, LONG{0});
            info.nPage = static_cast<UINT>(std::max(page, LONG{0}));
            info.nPos = Along(position_, bar);
            SetScrollInfo(window_, bar, &info, content > page);
        }
    }
}

void ClientScroller::ScrollTo(POINT wanted) {
    const POINT limit = Limit();
    const POINT next{std::clamp(wanted.x, LONG{0}, limit.x), std::clamp(wanted.y, LONG{0}, limit.y)};
    if (next.x == position_.x && next.y == position_.y) return;
    // The shift is old minus new: going from 0 to 50 moves the children up by 50.
    ScrollWindowEx(window_, position_.x - next.x, position_.y - next.y, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    position_ = next;
    SetScrollPos(window_, SB_HORZ, position_.x, TRUE);
    SetScrollPos(window_, SB_VERT, position_.y, TRUE);
}

void ClientScroller::ScrollIntoView(RECT rect, SIZE margin) {
    const SIZE client = Client();
    // With size 400 and room 10, an edge pair 380 to 420 moves by 30. A pair 50 to 500 would need
    // 110, which pushes its start out of view, so the second test settles for 40.
    auto move = [](LONG low, LONG high, LONG room, LONG size) -> LONG {
        LONG by = 0;
        if (high + room > size) by = high + room - size;
        if (low - room - by < 0) by = low - room;
        return by;
    };
    ScrollTo({position_.x + move(rect.left, rect.right, margin.cx, client.cx),
              position_.y + move(rect.top, rect.bottom, margin.cy, client.cy)});
}

void ClientScroller::OnScroll(int bar, int request) {
    POINT target = position_;
    LONG& at = Along(target, bar);
    const LONG line = Along(line_, bar);
    // A page keeps one line of the previous view visible, but is never less than a line.
    const LONG page = std::max(Along(Client(), bar) - line, line);
    switch (request) {
        case SB_LINEUP: at -= line; break;
        case SB_LINEDOWN: at += line; break;
        case SB_PAGEUP: at -= page; break;
        case SB_PAGEDOWN: at += page; break;
        case SB_TOP: at = 0; break;
        // Beyond the limit on purpose; ScrollTo clamps it.
        case SB_BOTTOM: at = Along(content_, bar); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The 32-bit position; the message carries only 16 bits.
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(window_, bar, &info);
            at = info.nTrackPos;
            break;
        }
        default: return;
    }
    ScrollTo(target);
}

void ClientScroller::OnWheel(int bar, int delta, bool tilt) {
    int& rest = wheelRest_[bar == SB_HORZ ? 0 : 1];
    // Fine-grained wheels send parts of WHEEL_DELTA (120). Two turns of 80 make one step and leave
    // 40; division truncates towards zero, so turns the other way behave alike.
    rest += delta;
    const int steps = rest / WHEEL_DELTA;
    if (steps == 0) return;
    rest -= steps * WHEEL_DELTA;
    // Stays 3 if the system setting can't be read.
    UINT lines = 3;
    SystemParametersInfoW(bar == SB_HORZ ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const LONG page = std::max(Along(Client(), bar) - Along(line_, bar), Along(line_, bar));
    const LONG step = lines == WHEEL_PAGESCROLL ? page : static_cast<LONG>(lines) * Along(line_, bar);
    // Away from the user is up (or left); a tilt to the right is right.
    const LONG by = (tilt ? steps : -steps) * step;
    POINT target = position_;
    Along(target, bar) += by;
    ScrollTo(target);
}

}  // namespace mevrolt
