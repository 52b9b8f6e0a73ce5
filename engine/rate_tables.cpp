// Rate tables as data. The frame sizes are hexadecimal floating literals so
// that each entry is exactly the stored double, whatever the compiler's
// decimal conversion does: three "1080I" entries sit one unit in the last
// place above the double nearest to their short decimal, and a short decimal
// literal would silently round them down. The comment after each row gives
// the shortest decimal that reads back as the stored value.
#include "engine/rate_tables.h"

#include <array>
#include <cmath>

namespace mevrolt::rate_data {

const ResolutionTable kSdNtsc = {{
    {0x1.65c28f5c28f5cp+12, 0x1.2eb851eb851ecp+12, 0x1.ef5c28f5c28f6p+11, 0x1.9eb851eb851ecp+11},
    // CIF: 5724.16 4843.52 3962.88 3317.76
    {0x1.25c28f5c28f5cp+13, 0x1.fd70a3d70a3d7p+12, 0x1.a666666666666p+12, 0x1.6851eb851eb85p+12},
    // Half D1: 9400.32 8151.04 6758.4 5765.12
    {0x1.259999999999ap+14, 0x1.0eb851eb851ecp+14, 0x1.a6b851eb851ecp+13, 0x1.6851eb851eb85p+13},
    // D1: 18790.4 17326.08 13527.04 11530.24
}};

const ResolutionTable kSdPal = {{
    {0x1.acccccccccccdp+12, 0x1.6ae147ae147aep+12, 0x1.28f5c28f5c28fp+12, 0x1.f0a3d70a3d70ap+11},
    // CIF: 6860.8 5806.08 4751.36 3973.12
    {0x1.6051eb851eb85p+13, 0x1.319999999999ap+13, 0x1.fae147ae147aep+12, 0x1.bp+12},
    // Half D1: 11274.24 9779.2 8110.08 6912
    {0x1.6051eb851eb85p+14, 0x1.44ccccccccccdp+14, 0x1.fb33333333333p+13, 0x1.b051eb851eb85p+13},
    // D1: 22548.48 20787.2 16230.4 13834.24
}};

const ResolutionTable kHd = {{
    {0x1.9266666666666p+15, 0x1.38ccccccccccdp+15, 0x1.fcccccccccccdp+13, 0x1.3333333333333p+12},
    // 720P: 51507.2 40038.4 16281.6 4915.2
    {0x1.c533333333333p+16, 0x1.5f9999999999ap+16, 0x1.1f33333333333p+15, 0x1.499999999999ap+13},
    // 1080P: 116019.2 90009.6 36761.6 10547.2
    {0x1.f2851eb851eb9p+16, 0x1.82c28f5c28f5dp+16, 0x1.3beb851eb851fp+15, 0x1.6a8f5c28f5c2ap+13},
    // 1080I: 127621.12000000001 99010.56000000001 40437.76 11601.920000000002
}};

const std::array<std::int32_t, 10> kNtscRates = {30, 15, 10, 7, 6, 5, 4, 3, 2, 1};
// "12.5" and "7.5" count as whole frames; PAL has nine positions.
const std::array<std::int32_t, 9> kPalRates = {25, 12, 7, 6, 5, 4, 3, 2, 1};

const std::array<std::int32_t, 3> kSdWeights = {1, 2, 4};  // CIF, Half D1, D1
const std::array<std::int32_t, 3> kHdWeights = {1, 2, 2};  // 720P, 1080P, 1080I

const std::array<double, 3> kMotionFactors = {1.0, 0.6, 0.4};

constexpr double kTebibyte = 1099511627776.0;
const std::array<double, 3> kPresetCapacities = {kTebibyte, 2 * kTebibyte, 3 * kTebibyte};

}  // namespace mevrolt::rate_data
