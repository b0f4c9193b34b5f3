/*
 * Measures processor time and resident memory for benchmark rows, and can rerun a single row in a
 * fresh child process of this same program, so the figures are not affected by rows that ran
 * earlier. RunMemory reads the resident set when it is constructed and restarts the kernel's peak
 * mark; finish then reads the peak and the current resident set, and report turns them into
 * megabyte counters. In the parent, runFresh spawns this executable filtered down to childRow and
 * puts a descriptor number in an environment variable. The child sees isFreshChild, sends back one
 * line of figures through reportFresh, and the parent parses that line into the same counters.
 */
#include "RunMemory.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The parent's environment, which is copied for the child.
extern char** environ;

namespace orvanta::bench {

namespace {

// The variable that tells a child which descriptor takes its figures.
const char* const FreshVariable = "ORVANTA_BENCH_FRESH_FD";

constexpr double Megabyte = 1024.0 * 1024.0;

// Answers the value of field ("VmRSS:") of /proc/self/status in bytes.
std::int64_t statusBytes(const char* field)
{
    // The lines read like "VmRSS:   12345 kB"; strtoll skips the spaces and stops at " kB", and
    // times 1024 gives bytes. A missing file or field answers 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0)
            return std::strtoll(line.c_str() + length, nullptr, 10) * 1024;
    }
    return 0;
}

// Restarts the high-water mark of the resident set from the resident set.
bool restartPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    // False when the file cannot be opened or written; the peak then counts from process start,
    // and report labels it so.
    return static_cast<bool>(clear);
}

}  // namespace

double processorSeconds()
{
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::int64_t residentBytes()
{
    return statusBytes("VmRSS:");
}

std::int64_t peakResidentBytes()
{
    return statusBytes("VmHWM:");
}

// before is read ahead of the peak restart; peakOwn keeps whether the restart succeeded.
RunMemory::RunMemory() : before(residentBytes()), peakOwn(restartPeak()) {}

void RunMemory::finish()
{
    peak = peakResidentBytes();
    after = residentBytes();
}

void RunMemory::report(benchmark::State& state) const
{
    state.counters["residentBeforeMB"] = static_cast<double>(before) / Megabyte;
    state.counters["peakResidentMB"] = static_cast<double>(peak) / Megabyte;
    state.counters["residentAfterMB"] = static_cast<double>(after) / Megabyte;
    // The peak's rise over the starting resident set: before 100 MB and peak 160 MB gives 60.
    state.counters["runPeakMB"] = static_cast<double>(peak - before) / Megabyte;
    if (!peakOwn)
        state.SetLabel("peak since process start");
}

bool isFreshChild()
{
    // The variable's presence alone marks a child; its value is the descriptor.
    return std::getenv(FreshVariable) != nullptr;
}

void reportFresh(double seconds, const RunMemory& memory, std::int64_t blocksLeft)
{
    const char* descriptor = std::getenv(FreshVariable);
    if (descriptor == nullptr)
        return;
    char line[256];
    // One line of six space-separated fields, in the order runChild reads them back; the last is 1
    // or 0 for peakOwn.
    const int length = std::snprintf(
        line, sizeof line, "%.9g %lld %lld %lld %lld %d\n", seconds, static_cast<long long>(memory.getBefore()),
        static_cast<long long>(memory.getPeak()), static_cast<long long>(memory.getAfter()),
        static_cast<long long>(blocksLeft), memory.isPeakOwn() ? 1 : 0);
    // Closing the descriptor after the write lets the parent's read reach end-of-file.
    const int fd = std::atoi(descriptor);
    if (length > 0 && ::write(fd, line, static_cast<std::size_t>(length)) != length)
        std::perror("fresh run report");
    ::close(fd);
}

namespace {

// The figures a child hands back.
struct FreshFigures {
    double seconds = 0.0;
    std::int64_t before = 0;
    std::int64_t peak = 0;
    std::int64_t after = 0;
    std::int64_t blocksLeft = 0;
    int peakOwn = 0;
};

// Runs childRow in a child process and reads its figures.
bool runChild(const std::string& childRow, FreshFigures& figures, std::string& error)
{
    int channel[2];
    // O_CLOEXEC keeps both original ends out of the child.
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // Only the writing end passes to the child.
    const int childEnd = ::fcntl(channel[1], F_DUPFD, 3);
    ::close(channel[1]);

    std::vector<std::string> variables;
    // Drops any inherited figures variable, so the child sees only the one added below.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, FreshVariable, std::strlen(FreshVariable)) != 0)
            variables.emplace_back(*entry);
    // childEnd came from F_DUPFD, which leaves the close-on-exec flag clear, so it stays open in
    // the spawned child under this number.
    variables.push_back(std::string(FreshVariable) + "=" + std::to_string(childEnd));
    // The filter anchors childRow at the start and accepts it alone or followed by an argument:
    // "Foo" matches "Foo" and "Foo/100" but not "FooBar".
    std::vector<std::string> arguments{"orvanta_bench", "--benchmark_filter=^" + childRow + "(/|$)"};
    if (isTiny())
        arguments.emplace_back("--tiny");

    // argv and envp point into arguments and variables, which must outlive the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // The child's own table and context would mix into this row's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // /proc/self/exe reruns this same program; argv[0] is only a name.
    const int spawned = ::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(childEnd);
    // childEnd is closed before this in either case, so the parent holds no writer and read sees
    // end-of-file once the child closes it or exits.
    if (spawned != 0) {
        ::close(channel[0]);
        error = std::strerror(spawned);
        return false;
    }

    std::string answer;
    char buffer[256];
    // Reads to end-of-file and retries on EINTR; any other error stops with what has arrived so
    // far.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::istringstream in(answer);
    // Any missing or malformed field, as from a child that crashed or matched no row, makes the
    // run an error.
    if (!(in >> figures.seconds >> figures.before >> figures.peak >> figures.after >> figures.blocksLeft >>
          figures.peakOwn)) {
        error = "the fresh run reported nothing (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

}  // namespace

void runFresh(benchmark::State& state, const std::string& childRow, const char* perElement, std::int64_t elements)
{
    FreshFigures figures;
    std::string error;
    if (!runChild(childRow, figures, error)) {
        // The row is skipped with the reason and gets no counters.
        state.SkipWithError(error.c_str());
        return;
    }
    // The child's own measured seconds become this iteration's time, which takes effect for rows
    // using manual time.
    state.SetIterationTime(figures.seconds);
    // Seconds per element: 2 s over 1,000,000 elements gives 2e-6.
    state.counters[perElement] = figures.seconds / static_cast<double>(elements);
    state.counters["residentBeforeMB"] = static_cast<double>(figures.before) / Megabyte;
    state.counters["peakResidentMB"] = static_cast<double>(figures.peak) / Megabyte;
    state.counters["residentAfterMB"] = static_cast<double>(figures.after) / Megabyte;
    state.counters["runPeakMB"] = static_cast<double>(figures.peak - figures.before) / Megabyte;
    state.counters["blocksLeft"] = static_cast<double>(figures.blocksLeft);
    if (figures.peakOwn == 0)
        state.SetLabel("peak since process start");
}

}  // namespace orvanta::bench
