// A network camera as a network recorder's quote gives it: the bitrate it
// is set to, typed as a decimal, so that every figure is the one the
// installer set. Rates are kept as whole bits a second (thousandths of the
// kbit/s typed), and bytes an hour follow from them exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mevrolt::quote {

// A network recorder's cameras, and a project's in all: a project of the
// most cameras stays within the bytes a document may hold.
inline constexpr std::size_t kMaxNetworkCameras = 64;
inline constexpr std::size_t kMaxProjectCameras = 2000;
// Mbit/s as set: more than 0, at most 100; audio kbit/s from 1 to 512. Both
// with up to 3 decimals.
inline constexpr std::int64_t kMaxVideoKbps = 100000;
inline constexpr std::int64_t kMinAudioBps = 1000;
inline constexpr std::int64_t kMaxAudioBps = 512000;

struct NetworkCamera {
    std::string name;
    bool record = true;
    std::string mbps;                       // as typed, "4.5"
    std::optional<std::string> vbrMaxMbps;  // a VBR camera's maximum, as typed
    std::optional<std::string> audioKbps;   // none: no audio
    bool operator==(const NetworkCamera&) const = default;

    // The video the quote sizes on: the VBR maximum where there is one.
    const std::string& sizedMbps() const { return vbrMaxMbps ? *vbrMaxMbps : mbps; }
    // Video and audio in bits a second while recording; 0 for a camera off.
    std::int64_t BitsPerSecond() const;
    // Exactly bit/s x 3600 / 8.
    std::int64_t BytesPerHour() const { return BitsPerSecond() * 450; }
};

// A decimal text of digits with at most 3 decimals, in thousandths: "4.125"
// is 4125. No sign, exponent, blank or unit; none where the text is not one.
std::optional<std::int64_t> ThousandthsOf(std::string_view text);

}  // namespace mevrolt::quote
