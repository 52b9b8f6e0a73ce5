// Prints a digest of the number texts for a large seeded corpus of values
// and typed texts, so that two builds (native, Windows, WebAssembly) can be
// shown to render and read every one of them alike: equal output, equal
// texts.
//
// Usage: number_corpus [count [seed]]          block digests, then a total
//        number_corpus count seed dump FIRST N  the cases FIRST..FIRST+N-1
//                                              in full, to find a difference

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/bit_cast.h"
#include "engine/format_grouped.h"
#include "engine/number_text.h"
#include "tests/number_corpus/corpus.h"

namespace {

using mevrolt::BitCast;
using mevrolt::number_corpus::Corpus;

constexpr std::uint64_t kBlock = 1u << 16;

// FNV-1a over the characters as 32-bit code units, so that a 16-bit
// wchar_t (Windows) and a 32-bit one digest alike.
class Digest {
public:
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((word >> (8 * i)) & 0xFF)) * 0x100000001B3;
        }
    }
    void Add(const std::wstring& text) {
        for (wchar_t c : text) Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(c)));
        Add(~std::uint64_t{0});  // ends the text
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 4000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261215;
    const bool dump = argc > 5 && std::string(argv[3]) == "dump";
    const std::uint64_t first = dump ? std::strtoull(argv[4], nullptr, 10) : 0;
    const std::uint64_t last = dump ? first + std::strtoull(argv[5], nullptr, 10) : count;

    Corpus corpus(seed);
    Digest block;
    Digest total;
    for (std::uint64_t n = 0; n < count && n < last; ++n) {
        const double value = corpus.Value(n);
        const std::wstring text = corpus.Text(n, value);
        const std::wstring fixed = mevrolt::FormatFixed(value, 2);
        const std::wstring general = mevrolt::FormatGeneral(value, 15);
        const std::wstring figure = mevrolt::FormatFigure(value);
        const std::optional<double> read = mevrolt::ParseLeadingDecimal(text);
        const std::uint64_t readBits = read ? BitCast<std::uint64_t>(*read) : 0x7FF4DEADBEEF0000;

        block.Add(fixed);
        block.Add(general);
        block.Add(figure);
        block.Add(readBits);
        if (dump && n >= first) {
            std::printf("%llu %016llx [%s] -> %016llx | %s | %s | %s\n",
                        static_cast<unsigned long long>(n),
                        static_cast<unsigned long long>(BitCast<std::uint64_t>(value)),
                        Narrow(text).c_str(), static_cast<unsigned long long>(readBits),
                        Narrow(fixed).c_str(), Narrow(general).c_str(), Narrow(figure).c_str());
        }
        if ((n + 1) % kBlock == 0 || n + 1 == count) {
            if (!dump) {
                std::printf("block %llu %016llx\n", static_cast<unsigned long long>(n / kBlock),
                            static_cast<unsigned long long>(block.Value()));
            }
            total.Add(block.Value());
            block = Digest();
        }
    }
    if (!dump) {
        std::printf("cases %llu seed %llu total %016llx\n", static_cast<unsigned long long>(count),
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(total.Value()));
    }
    return 0;
}
