// A large seeded corpus of values and typed texts for the number texts.
// It comes from std::mt19937_64, whose sequence the standard fixes, and is
// shaped without the library's distributions, whose results are left to
// each implementation: every build sees the very same cases.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/bit_cast.h"
#include "engine/number_text.h"

namespace mevrolt::number_corpus {

class Corpus {
public:
    explicit Corpus(std::uint64_t seed) : random_(seed) {}

    // The value of case n: every shape the figures and sizes of the form
    // take, and every kind of double besides.
    double Value(std::uint64_t n) {
        const std::uint64_t r = random_();
        switch (n % 8) {
            case 0: return mevrolt::BitCast<double>(r);  // any double, NaN and infinity included
            case 1: return static_cast<double>(r % 100000000000) / 100.0;  // near two decimals
            case 2: return static_cast<double>(r % 800000000) / 8.0;  // exact ties at two decimals
            case 3: return std::ldexp(static_cast<double>(r >> 11), static_cast<int>(r % 160) - 120);
            case 4: return static_cast<double>(r % 4000000000000) / 1048576.0;  // MB of bytes
            case 5: return static_cast<double>(r % 40000000000000) / 1073741824.0 / 24.0;  // GB a day
            case 6: return std::ldexp(1.0, static_cast<int>(r % 2100) - 1074) *
                           (r & (1u << 20) ? -1.0 : 1.0);  // powers of two, subnormal to huge
            default: {  // a whole number scaled down by a power of ten
                double scale = 1.0;
                for (std::uint64_t k = r % 40; k > 0; --k) scale *= 10.0;
                return static_cast<double>(static_cast<std::int64_t>(r)) / scale;
            }
        }
    }

    // A text typed into the custom size field: a value's own texts, long
    // digit strings with far exponents, and noise from the characters a
    // number is made of.
    std::wstring Text(std::uint64_t n, double value) {
        const std::uint64_t r = random_();
        switch (n % 4) {
            case 0: return mevrolt::FormatGeneral(value, 15);
            case 1: return mevrolt::FormatGeneral(value, 17 + static_cast<int>(r % 4));
            case 2: {
                std::wstring text = (r & 1) ? L"-" : L"";
                const std::uint64_t digits = 1 + (r >> 1) % 40;
                for (std::uint64_t i = 0; i < digits; ++i) {
                    text.push_back(static_cast<wchar_t>(L'0' + random_() % 10));
                }
                if (r & 2) text.insert(text.size() / 2, L".");
                text += L"e" + std::to_wstring(static_cast<int>((r >> 8) % 800) - 400);
                return text;
            }
            default: {
                static constexpr wchar_t kAlphabet[] = L"0123456789..eE+- \txGB";
                std::wstring text;
                const std::uint64_t length = r % 24;
                for (std::uint64_t i = 0; i < length; ++i) {
                    text.push_back(kAlphabet[random_() % (sizeof kAlphabet / sizeof kAlphabet[0] - 1)]);
                }
                return text;
            }
        }
    }

private:
    std::mt19937_64 random_;
};

// How many cases the native suite's comparisons take from the corpus (the
// exact decimal routines against the standard library's, the documents'
// number texts against nlohmann-json's): 200,000 in an optimised build unless
// MEVROLT_NATIVE_CORPUS_CASES gives another count (scripts/test.sh --long: two
// million). The sanitizer build (Debug, without NDEBUG), many times slower,
// takes the first 10,000 whatever it says: it looks for memory errors and
// undefined behaviour, which any value that takes a path shows, and the
// optimised builds compare the texts on the whole corpus.
inline std::uint64_t CasesToCompare() {
#if defined(NDEBUG)
    const char* text = std::getenv("MEVROLT_NATIVE_CORPUS_CASES");
    if (text == nullptr || *text == '\0') return 200000;
    const char* end = text + std::strlen(text);
    std::uint64_t cases = 0;
    const auto [stop, error] = std::from_chars(text, end, cases);
    if (error != std::errc() || stop != end || cases == 0) {
        throw std::invalid_argument(std::string("MEVROLT_NATIVE_CORPUS_CASES is not a count of cases: ") + text);
    }
    return cases;
#else
    return 10000;
#endif
}

// A loop of `optimised` steps as the sanitizer build takes it: a tenth (see
// CasesToCompare for why that is enough there).
constexpr int StepsToTake(int optimised) {
#if defined(NDEBUG)
    return optimised;
#else
    return optimised / 10;
#endif
}

}  // namespace mevrolt::number_corpus
