// Runs the mevrolt-calc executable as a script does: arguments quoted for
// the shell, standard input from a file, both outputs and the exit status
// kept.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Outcome RunCalc(const std::vector<std::string>& args, const std::string& input = "",
                       const std::string& program = MEVROLT_CALC) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("mevrolt-calc-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in") << input;
    std::string command = Quote(program);
    for (const std::string& a : args) {
        command += ' ';
        command += Quote(a);
    }
    for (const auto& [redirect, file] : {std::pair{" <", "in"}, {" >", "out"}, {" 2>", "err"}}) {
        command += redirect;
        command += Quote(dir / file);
    }
    const int raw = std::system(command.c_str());
    Outcome o{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir / "out"), Slurp(dir / "err")};
    std::filesystem::remove_all(dir);
    return o;
}

}  // namespace
