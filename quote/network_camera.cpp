#include "quote/network_camera.h"

namespace mevrolt::quote {

std::optional<std::int64_t> ThousandthsOf(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view units = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        for (const char c : part) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    // Nine digits before the point: far beyond every limit, and far inside 64 bits.
    const bool ok = !units.empty() && units.size() <= 9 && digits(units) &&
                    (point == std::string_view::npos || (!decimals.empty() && decimals.size() <= 3 && digits(decimals)));
    if (!ok) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : units) value = value * 10 + (c - '0');
    for (std::size_t k = 0; k < 3; ++k) value = value * 10 + (k < decimals.size() ? decimals[k] - '0' : 0);
    return value;
}

std::int64_t NetworkCamera::BitsPerSecond() const {
    if (!record) return 0;
    // Mbit/s in thousandths are kbit/s; kbit/s in thousandths are bit/s.
    std::int64_t bits = ThousandthsOf(sizedMbps()).value_or(0) * 1000;
    if (audioKbps) bits += ThousandthsOf(*audioKbps).value_or(0);
    return bits;
}

}  // namespace mevrolt::quote
