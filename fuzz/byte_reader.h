// Fuzz bytes to wide text. ASCII bytes stand for themselves, so seed files
// stay readable; any other byte starts a character made of the next four
// bytes, which reaches every wchar_t value: beyond Unicode, surrogates and,
// with a signed wchar_t, negative ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mevrolt::fuzz {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::size_t remaining() const { return size_ - at_; }

    // 0 once the bytes run out, so a short input still decodes to something.
    std::uint8_t Byte() { return empty() ? 0 : data_[at_++]; }

    // Four bytes, the first the highest.
    std::uint32_t Word() {
        std::uint32_t value = 0;
        for (int k = 0; k < 4; ++k) value = (value << 8) | Byte();
        return value;
    }

    wchar_t Char() {
        const std::uint8_t lead = Byte();
        return lead < 0x80 ? static_cast<wchar_t>(lead) : static_cast<wchar_t>(Word());
    }

    std::wstring Text(std::size_t maxChars = SIZE_MAX) {
        std::wstring text;
        while (!empty() && text.size() < maxChars) text.push_back(Char());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace mevrolt::fuzz
