#include "engine/format_grouped.h"

#include <algorithm>
#include <utility>

#include "engine/number_text.h"

namespace mevrolt {

std::wstring FormatGrouped(std::wstring text, std::int32_t count) {
    if (count < 0) return text;
    const std::size_t lastPoint = text.rfind(L'.');
    if (lastPoint == std::wstring::npos) {
        text.push_back(L'.');
        text.append(static_cast<std::size_t>(count), L'0');
    } else {
        // Truncates rather than rounds: everything after the second decimal
        // goes, digits and trailing words alike. Only the zeros that survive
        // the cut are appended, so a large count costs nothing.
        const std::size_t decimals = text.size() - lastPoint - 1;
        if (decimals < 2) text.append(std::min<std::size_t>(static_cast<std::size_t>(count), 2 - decimals), L'0');
        if (text.size() > lastPoint + 3) text.resize(lastPoint + 3);
    }

    std::size_t p = text.find(L'.');
    const std::size_t signWidth = (!text.empty() && text.front() == L'-') ? 1 : 0;
    while (p > 3 + signWidth) {
        text.insert(p - 3, 1, L',');
        p = text.find(L',');
    }
    return text;
}

void AssignFigure(std::wstring& text, double value) {
    AssignFixed(text, value, 2);
    text = FormatGrouped(std::move(text), 2);
}

std::wstring FormatFigure(double value) {
    std::wstring text;
    AssignFigure(text, value);
    return text;
}

}  // namespace mevrolt
