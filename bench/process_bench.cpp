// mevrolt-calc as a script meets it: started, run to its printed report, and
// waited for, against a trivial statically linked C++ program started the
// same way. Each run reads the whole output from a pipe.
//
// Peak memory is measured by scripts/bench.sh with /usr/bin/time instead:
// a child started with posix_spawn shares this process's memory until its
// exec, and the kernel counts that in the child's peak.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

extern char** environ;

namespace mevrolt::bench {
namespace {

bool RunToEnd(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::size_t received = 0;
    std::array<char, 1 << 16> buffer;
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer.data(), buffer.size())) > 0;) {
        received += static_cast<std::size_t>(n);
    }
    close(out[0]);
    if (spawned != 0) return false;

    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && received > 0;
}

void BM_Process(benchmark::State& state, std::vector<std::string> command) {
    for (auto _ : state) {
        if (!RunToEnd(command)) {
            state.SkipWithError("the program did not run to its end");
            break;
        }
    }
}

BENCHMARK_CAPTURE(BM_Process, mevrolt_calc_default, std::vector<std::string>{MEVROLT_CALC})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Process, mevrolt_calc_example,
                  std::vector<std::string>{MEVROLT_CALC, "--model", "SD(D1/480)", "--channels", "8",
                                           "--resolution", "Half D1", "--fps", "15", "--camera", "8:off",
                                           "--disk", "2 TB", "--days", "30"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Process, trivial_static, std::vector<std::string>{TRIVIAL_PROGRAM})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mevrolt::bench
