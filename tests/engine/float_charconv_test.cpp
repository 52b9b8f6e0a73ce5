// The exact decimal routines, which builds without floating to_chars and
// from_chars use, against the standard library's, case by case on the
// seeded corpus: the same characters, the same values, the same errors.
#include "engine/float_charconv.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bit_cast.h"
#include "tests/number_corpus/corpus.h"

#if defined(__cpp_lib_to_chars)
namespace mevrolt::float_charconv {
namespace {

struct Written {
    std::array<char, 400> buffer;
    std::size_t size;
    std::string_view Text() const { return {buffer.data(), size}; }
};

template <typename Write>
Written WriteWith(Write write) {
    Written w;
    w.size = static_cast<std::size_t>(write(w.buffer.data(), w.buffer.data() + w.buffer.size()) -
                                      w.buffer.data());
    return w;
}

TEST(FloatCharconv, WritesAsTheStandardLibraryOnTheCorpus) {
    number_corpus::Corpus corpus(7);
    const std::uint64_t cases = number_corpus::CasesToCompare();
    int failures = 0;
    for (std::uint64_t n = 0; n < cases && failures < 10; ++n) {
        const double value = corpus.Value(n);
        corpus.Text(n, value);  // keeps the corpus in step with its other users
        if (!(value - value == 0.0)) continue;  // to_chars writes "inf" and "nan" its own way
        const int decimals = static_cast<int>(n % 7);
        const int precision = 1 + static_cast<int>(n % 17);
        const auto fixed = [&](auto write) {
            return WriteWith([&](char* f, char* l) { return write(f, l, value, decimals); });
        };
        const auto general = [&](auto write) {
            return WriteWith([&](char* f, char* l) { return write(f, l, value, precision); });
        };
        const auto shortest = [&](auto write) {
            return WriteWith([&](char* f, char* l) { return write(f, l, value); });
        };
        const Written a = fixed(standard::ToCharsFixed), b = fixed(portable::ToCharsFixed);
        const Written c = general(standard::ToCharsGeneral), d = general(portable::ToCharsGeneral);
        const Written e = shortest(standard::ToCharsShortest), f = shortest(portable::ToCharsShortest);
        const Written g = shortest(standard::ToCharsShortestScientific),
                      h = shortest(portable::ToCharsShortestScientific);
        if (a.Text() != b.Text() || c.Text() != d.Text() || e.Text() != f.Text() || g.Text() != h.Text()) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << value << ": fixed " << decimals << " " << a.Text()
                          << " / " << b.Text() << ", general " << precision << " " << c.Text()
                          << " / " << d.Text() << ", shortest " << e.Text() << " / " << f.Text()
                          << ", scientific " << g.Text() << " / " << h.Text();
        }
    }
}

// Binary fractions put many fixed texts exactly halfway between two
// roundings (0.125 to two places), where half to even decides; the corpus
// meets few of them. Both signs, and the magnitudes of a report's figures.
TEST(FloatCharconv, FixedTiesAsTheStandardLibrary) {
    int failures = 0;
    for (int k = 0; k < number_corpus::StepsToTake(400000) && failures < 10; ++k) {
        for (const double scale : {1.0 / 8, 1.0 / 1024, 1.0 / 65536, 1e9 / 4096}) {
            const double value = (k % 2 ? -k : k) * scale;
            for (int decimals = 0; decimals <= 4; ++decimals) {
                const auto write = [&](auto to_chars) {
                    return WriteWith([&](char* f, char* l) { return to_chars(f, l, value, decimals); });
                };
                const Written a = write(standard::ToCharsFixed), b = write(portable::ToCharsFixed);
                if (a.Text() != b.Text()) {
                    ++failures;
                    ADD_FAILURE() << std::hexfloat << value << " to " << decimals << ": " << a.Text() << " / "
                                  << b.Text();
                }
            }
        }
    }
}

TEST(FloatCharconv, ReadsAsTheStandardLibraryOnTheCorpus) {
    number_corpus::Corpus corpus(11);
    const std::uint64_t cases = number_corpus::CasesToCompare();
    int failures = 0;
    std::uint64_t outOfRange = 0;
    for (std::uint64_t n = 0; n < cases && failures < 10; ++n) {
        const std::wstring wide = corpus.Text(n, corpus.Value(n));
        const std::string text(wide.begin(), wide.end());  // the corpus texts are ASCII
        // The engine hands over only what starts with a digit or a point.
        const std::size_t start = text.find_first_of("0123456789.");
        const std::string_view number = start == std::string::npos ? "" : std::string_view(text).substr(start);
        double a = -1.5, b = -1.5;  // left alone on an error
        const auto ra = standard::FromChars(number.data(), number.data() + number.size(), a);
        const auto rb = portable::FromChars(number.data(), number.data() + number.size(), b);
        if (ra.ec == std::errc::result_out_of_range) ++outOfRange;
        if (ra.ec != rb.ec || ra.ptr != rb.ptr || BitCast<std::uint64_t>(a) != BitCast<std::uint64_t>(b)) {
            ++failures;
            ADD_FAILURE() << "[" << number << "] " << static_cast<int>(ra.ec) << " " << std::hexfloat
                          << a << " / " << static_cast<int>(rb.ec) << " " << b;
        }
    }
    EXPECT_GT(outOfRange, cases / 2000) << "the corpus should reach past both ends of a double";
}

}  // namespace
}  // namespace mevrolt::float_charconv
#endif

namespace mevrolt::float_charconv {
namespace {

// Beyond a double either way, decided once for every reader of numbers: too
// small reads as zero with its sign, too large is out of range, however the
// digits and the exponent share the magnitude.
TEST(ReadNumber, TooSmallReadsAsZeroTooLargeFails) {
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        std::errc ec;
        double value;  // where read
    } cases[] = {
        {"1e400", std::errc::result_out_of_range, 0},
        {"-1e400", std::errc::result_out_of_range, 0},
        {"1" + zeros, std::errc::result_out_of_range, 0},
        {"0.0001e313", std::errc::result_out_of_range, 0},
        {"1.7976931348623159e308", std::errc::result_out_of_range, 0},  // rounds to infinity
        {"1e99999999999999999999", std::errc::result_out_of_range, 0},
        {"1.7976931348623157e308", std::errc{}, 1.7976931348623157e308},
        {"1e-400", std::errc{}, 0.0},
        {"-1e-400", std::errc{}, -0.0},
        {"0." + zeros + "1", std::errc{}, 0.0},
        {"1" + zeros + "e-800", std::errc{}, 0.0},
        {"1e-99999999999999999999", std::errc{}, 0.0},
        {"0e999999", std::errc{}, 0.0},
        {"5e-324", std::errc{}, 5e-324},
        {"0.1", std::errc{}, 0.1},
    };
    for (const auto& c : cases) {
        double value = -1.5;  // left alone where out of range
        const auto r = ReadNumber(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_EQ(r.ptr, c.text.data() + c.text.size()) << c.text;
        const double expected = c.ec == std::errc{} ? c.value : -1.5;
        EXPECT_EQ(BitCast<std::uint64_t>(value), BitCast<std::uint64_t>(expected)) << c.text;
    }
}

}  // namespace
}  // namespace mevrolt::float_charconv
