// Start-up as a user waits for it: from starting the process to the first painted frame of its
// window, for Kelvarin (splash, single-instance check, defaults, every page, recent files) and for
// a bare Qt window with the same frame. Both run on Qt's offscreen platform unless QT_QPA_PLATFORM
// says otherwise, with a private runtime folder so that a running Kelvarin is not asked to take
// over. The goal is Kelvarin within 1.2 times the bare window.

#include <benchmark/benchmark.h>

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> childEnvironment(const std::filesystem::path& runtime) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (!entry.starts_with("XDG_RUNTIME_DIR=") && !entry.starts_with("KELVARIN_FIRST_FRAME_MARK="))
            env.push_back(entry);
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    env.emplace_back("KELVARIN_FIRST_FRAME_MARK=1");
    return env;
}

// Starts the program, waits for its "first frame" line, then ends it. False when it never said it.
bool startToFirstFrame(const char* program, std::vector<std::string>& env) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    bool marked = false;
    if (spawned == 0) {
        std::string said;
        char buffer[256];
        ssize_t n = 0;
        while (!marked && (n = read(out[0], buffer, sizeof buffer)) > 0) {
            said.append(buffer, static_cast<std::size_t>(n));
            marked = said.find("first frame\n") != std::string::npos;
        }
        // Ended without its closing steps: nothing of the run is written anywhere.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    close(out[0]);
    return marked;
}

void run(benchmark::State& state, const char* program) {
    const auto runtime = std::filesystem::temp_directory_path() / ("kelvarin-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::vector<std::string> env = childEnvironment(runtime);
    for (auto _ : state) {
        if (!startToFirstFrame(program, env)) {
            state.SkipWithError("the program showed no frame");
            break;
        }
    }
    std::filesystem::remove_all(runtime);
}

void BM_ProcessBareWindow(benchmark::State& state) {
    run(state, KELVARIN_BARE_WINDOW_PATH);
}
BENCHMARK(BM_ProcessBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// KELVARIN_BENCH_PROGRAM names another build's kelvarin to measure instead (an older one, say).
void BM_ProcessKelvarin(benchmark::State& state) {
    const char* other = std::getenv("KELVARIN_BENCH_PROGRAM");
    run(state, other && *other ? other : KELVARIN_PATH);
}
BENCHMARK(BM_ProcessKelvarin)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

BENCHMARK_MAIN();
