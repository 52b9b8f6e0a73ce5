#include "cli/read_source.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "io/input_error.h"
#include "io/json_text.h"
#include "io/text_rule.h"

namespace mevrolt::cli {
namespace {

using io::InputError;

// Why a file did not open, in words rather than the C library's, which
// depend on the system and its language.
std::string OpenFailure(int error) {
    switch (error) {
        case ENOENT: return "no such file";
        case EACCES:
        case EPERM: return "no permission to read it";
        case EISDIR: return "it is a folder, not a file";
        default: return std::error_code(error, std::generic_category()).message();
    }
}

// Up to kMaxDocumentBytes + 1 bytes of `stream`: one byte more tells a
// document at the limit from one past it, and no more is read or kept.
std::string ReadBounded(std::FILE* stream, const std::string& where) {
    std::string bytes(io::kMaxDocumentBytes + 1, '\0');
    std::size_t read = 0;
    while (read < bytes.size()) {
        const std::size_t got = std::fread(bytes.data() + read, 1, bytes.size() - read, stream);
        read += got;
        if (got == 0) break;
    }
    if (std::ferror(stream)) {
        const int error = errno;
        throw InputError(where + " could not be read (" + OpenFailure(error) + ")");
    }
    if (read > io::kMaxDocumentBytes) {
        throw InputError(where + " holds " + io::TooLargeReason(), io::InputProblem::TooLarge);
    }
    bytes.resize(read);
    return bytes;
}

}  // namespace

std::string ReadSource(const std::string& source, const char* option) {
    if (source == "-") return ReadBounded(stdin, std::string(option) + ": standard input");
    const std::string name = io::MessageString(source);
    const std::string where = std::string(option) + ": " + name;
    // Arguments are UTF-8 on every system (main.cpp), and so is the path.
    const std::filesystem::path path(std::u8string(source.begin(), source.end()));
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw InputError(where + " is a folder, not a file");
    }
#ifdef _WIN32
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(_wfopen(path.c_str(), L"rb"), &std::fclose);
#else
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(source.c_str(), "rb"), &std::fclose);
#endif
    if (!file) {
        const int error = errno;
        throw InputError(std::string(option) + ": cannot open " + name + " (" + OpenFailure(error) + ")");
    }
    return ReadBounded(file.get(), where);
}

}  // namespace mevrolt::cli
