#include "cli/console_stream.h"

#include <windows.h>

#include <iostream>
#include <streambuf>
#include <string>

#include "io/utf8.h"

namespace mevrolt::cli {
namespace {

// Collects UTF-8 and hands whole characters to WriteConsoleW on every
// flush; a character cut by a flush waits for its remaining bytes.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        pending_.push_back(traits_type::to_char_type(c));
        if (c == '\n') sync();
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        const std::size_t whole = WholeCharacters();
        if (whole == 0) return 0;
        const std::wstring wide = io::FromUtf8(std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
        const wchar_t* data = wide.data();
        DWORD left = static_cast<DWORD>(wide.size());
        while (left > 0) {
            DWORD written = 0;
            if (!WriteConsoleW(console_, data, left, &written, nullptr) || written == 0) return -1;
            data += written;
            left -= written;
        }
        return 0;
    }

private:
    // The length of pending_ without an unfinished UTF-8 sequence at its end.
    std::size_t WholeCharacters() const {
        std::size_t end = pending_.size();
        for (std::size_t back = 1; back <= 3 && back <= end; ++back) {
            const auto byte = static_cast<unsigned char>(pending_[end - back]);
            if ((byte & 0xC0) != 0x80) {  // a lead byte or a single one
                const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
                return length > back ? end - back : end;
            }
        }
        return end;
    }

    HANDLE console_;
    std::string pending_;
};

void Redirect(std::ostream& stream, DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) return;
    // Never freed: std::cout is flushed once more after main returns.
    stream.rdbuf(new ConsoleBuffer(handle));
}

}  // namespace

void UseWideConsole() {
    Redirect(std::cout, STD_OUTPUT_HANDLE);
    Redirect(std::cerr, STD_ERROR_HANDLE);
}

}  // namespace mevrolt::cli
