#include "io/json_text.h"

#include <cmath>
#include <cstring>

#include "engine/float_charconv.h"
#include "io/text_rule.h"

namespace mevrolt::io {
namespace {

// The layout's bounds on the decimal point's place: fixed notation from
// 0.0000d (the point four places before the digits) to 15 digits before it.
constexpr int kMinPoint = -4;
constexpr int kMaxPoint = 15;

char* Repeat(char* out, char c, int count) {
    for (int i = 0; i < count; ++i) *out++ = c;
    return out;
}

constexpr char kHex[] = "0123456789abcdef";

// `text` with its control characters escaped, and with the quote and the
// backslash escaped too where `quoting`.
void AppendEscaped(std::string& out, std::string_view text, bool quoting) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        // The code point, where it is a control: C0, DEL, or C1 (C2 80 to C2 9F).
        int control = -1;
        if (length == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) control = c;
        if (length == 2 && static_cast<unsigned char>(c) == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            control = static_cast<unsigned char>(text[i + 1]);
        }
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            ++i;
            continue;
        }
        i += length;
        if (quoting && (c == '"' || c == '\\')) {
            out += '\\';
            out += c;
        } else if (control == '\b') {
            out += "\\b";
        } else if (control == '\f') {
            out += "\\f";
        } else if (control == '\n') {
            out += "\\n";
        } else if (control == '\r') {
            out += "\\r";
        } else if (control == '\t') {
            out += "\\t";
        } else if (control >= 0) {
            out += "\\u00";
            out += kHex[control >> 4];
            out += kHex[control & 0xF];
        } else {
            out.append(text.substr(i - length, length));
        }
    }
}

}  // namespace

char* JsonDoubleText(char* out, double value) {
    if (std::signbit(value)) {
        *out++ = '-';
        value = -value;
    }
    if (value == 0) {
        std::memcpy(out, "0.0", 3);
        return out + 3;
    }
    // The shortest round-trip digits, "d.ddde+XX": the digits and the place
    // of the point are kept, the layout is this document's own.
    char scientific[kJsonDoubleChars];
    const char* const end =
        float_charconv::ToCharsShortestScientific(scientific, scientific + sizeof scientific, value);
    char digits[kJsonDoubleChars];
    int count = 0;
    const char* p = scientific;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    const bool negative = p[1] == '-';
    int exponent = 0;
    for (p += 2; p != end; ++p) exponent = exponent * 10 + (*p - '0');
    const int point = 1 + (negative ? -exponent : exponent);  // value = 0.digits x 10^point

    if (count <= point && point <= kMaxPoint) {  // 1024.0
        std::memcpy(out, digits, count);
        out = Repeat(out + count, '0', point - count);
        std::memcpy(out, ".0", 2);
        return out + 2;
    }
    if (0 < point && point <= kMaxPoint) {  // 12.34
        std::memcpy(out, digits, point);
        out[point] = '.';
        std::memcpy(out + point + 1, digits + point, count - point);
        return out + count + 1;
    }
    if (kMinPoint < point && point <= 0) {  // 0.001234
        std::memcpy(out, "0.", 2);
        out = Repeat(out + 2, '0', -point);
        std::memcpy(out, digits, count);
        return out + count;
    }
    *out++ = digits[0];  // 1.5e+16, 1e-05
    if (count > 1) {
        *out++ = '.';
        std::memcpy(out, digits + 1, count - 1);
        out += count - 1;
    }
    *out++ = 'e';
    *out++ = negative ? '-' : '+';
    if (exponent >= 100) *out++ = static_cast<char>('0' + exponent / 100);
    *out++ = static_cast<char>('0' + exponent / 10 % 10);
    *out++ = static_cast<char>('0' + exponent % 10);
    return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Most texts need no escape at all: each run of plain characters is
    // appended at once (a quote of 100 recorders writes a megabyte of them).
    const auto plain = [](char c) { return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t run = i;
        while (run < text.size() && plain(text[run])) ++run;
        out.append(text.data() + i, run - i);
        if (run == text.size()) break;
        const char c = text[run];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        i = run + 1;
    }
    out += '"';
}

std::string MessageString(std::string_view text) {
    std::string out = "\"";
    AppendEscaped(out, text, true);
    out += '"';
    return out;
}

std::string EscapeControls(std::string_view text) {
    std::string out;
    AppendEscaped(out, text, false);
    return out;
}

}  // namespace mevrolt::io
