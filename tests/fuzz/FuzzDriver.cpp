// Runs a fuzz target without libFuzzer: every seed of the corpus, the
// target's stress inputs (fuzzStressInputs), then deterministic mutations of the seeds (bit flips, byte
// and dictionary insertions, deletions, duplications and splices) from a
// seeded generator, so every run sees the same inputs. A crash or a hang
// leaves the input in "fuzz-failure.bin" in the working folder and prints
// where it came from and the stack.
//
// Usage: driver [-mutations=N] [-seed=S] [-dict=FILE] [-timeout=SECONDS]
//               [-stress=0] PATH...
// A PATH that is a folder adds every file in it (sorted by name); -stress=0
// leaves out the stress inputs.

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::string;

// What the signal handler writes out; set before each input runs.
const Bytes* currentInput = nullptr;
char currentName[256] = "";

void writeAll(int fd, const char* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written <= 0)
            return;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void writeText(const char* text)
{
    writeAll(STDERR_FILENO, text, std::strlen(text));
}

// Saves the input that was running and reports it; the process then dies
// with the signal so that the test fails.
void onFatalSignal(int signalNumber)
{
    for (int handled : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM})
        ::signal(handled, SIG_DFL);
    writeText(signalNumber == SIGALRM ? "\n*** hang (timeout) on input: " : "\n*** crash on input: ");
    writeText(currentName);
    writeText("\n*** saved as fuzz-failure.bin; stack:\n");
    void* frames[64];
    const int depth = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    if (currentInput != nullptr) {
        const int fd = ::open("fuzz-failure.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            writeAll(fd, currentInput->data(), currentInput->size());
            ::close(fd);
        }
    }
    ::raise(signalNumber == SIGALRM ? SIGABRT : signalNumber);
}

void installHandlers()
{
    // The handler runs on its own stack so that a stack overflow is reported too.
    static std::vector<char> alternateStack(1 << 16);
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM})
        ::sigaction(signalNumber, &action, nullptr);
}

Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a libFuzzer dictionary: one quoted token per line (name= optional),
// with \\, \" and \xNN escapes; "#" starts a comment line.
std::vector<Bytes> readDictionary(const std::filesystem::path& path)
{
    std::vector<Bytes> tokens;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto open = line.find('"');
        const auto close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
            continue;
        Bytes token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] != '\\' || i + 1 >= close) {
                token += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < close && hexDigit(line[i + 2]) >= 0 &&
                       hexDigit(line[i + 3]) >= 0) {
                token += static_cast<char>(hexDigit(line[i + 2]) * 16 + hexDigit(line[i + 3]));
                i += 3;
            } else {
                token += line[++i];
            }
        }
        if (!token.empty())
            tokens.push_back(token);
    }
    return tokens;
}

// Deterministic mutations; only the engine's raw output is used, so the
// inputs are the same with every standard library.
class Mutator {
public:
    Mutator(std::uint64_t seed, const std::vector<Bytes>& seeds, const std::vector<Bytes>& dictionary)
        : engine(seed), seeds(seeds), dictionary(dictionary)
    {
    }

    Bytes next()
    {
        Bytes input = seeds[below(seeds.size())];
        const std::size_t steps = 1 + below(5);
        for (std::size_t step = 0; step < steps; ++step)
            mutate(input);
        if (input.size() > maxSize)
            input.resize(maxSize);
        return input;
    }

private:
    static constexpr std::size_t maxSize = 1 << 16;

    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(engine() % bound); }

    void mutate(Bytes& input)
    {
        static const char markup[] = "<>/&;\"'=!?[]-#x: \t\n";
        const std::size_t position = below(input.size() + 1);
        switch (below(8)) {
        case 0:  // flip one bit
            if (!input.empty())
                input[below(input.size())] ^= static_cast<char>(1 << below(8));
            break;
        case 1:  // replace a byte by a markup character
            if (!input.empty())
                input[below(input.size())] = markup[below(sizeof markup - 1)];
            break;
        case 2:  // insert a random byte
            input.insert(position, 1, static_cast<char>(below(256)));
            break;
        case 3:  // insert a dictionary token
            if (!dictionary.empty())
                input.insert(position, dictionary[below(dictionary.size())]);
            break;
        case 4:  // delete a run of bytes
            if (!input.empty()) {
                const std::size_t from = below(input.size());
                input.erase(from, 1 + below(std::min<std::size_t>(16, input.size() - from)));
            }
            break;
        case 5:  // duplicate a run of bytes elsewhere
            if (!input.empty()) {
                const std::size_t from = below(input.size());
                const Bytes piece = input.substr(from, 1 + below(64));
                input.insert(below(input.size() + 1), piece);
            }
            break;
        case 6: {  // splice: this input's head with another seed's tail
            const Bytes& other = seeds[below(seeds.size())];
            input = input.substr(0, position) + other.substr(below(other.size() + 1));
            break;
        }
        default: {  // insert a piece of another seed
            const Bytes& other = seeds[below(seeds.size())];
            const std::size_t from = below(other.size() + 1);
            input.insert(position, other.substr(from, below(256)));
            break;
        }
        }
    }

    std::mt19937_64 engine;
    const std::vector<Bytes>& seeds;
    const std::vector<Bytes>& dictionary;
};

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t mutations = 3000;
    std::uint64_t seed = 20240601;
    unsigned timeout = 10;
    bool withStress = true;
    std::vector<Bytes> dictionary;
    std::vector<std::pair<std::string, Bytes>> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (startsWith(argument, "-mutations=")) {
            mutations = std::stoull(argument.substr(11));
        } else if (startsWith(argument, "-seed=")) {
            seed = std::stoull(argument.substr(6));
        } else if (startsWith(argument, "-timeout=")) {
            timeout = static_cast<unsigned>(std::stoul(argument.substr(9)));
        } else if (argument == "-stress=0") {
            withStress = false;
        } else if (startsWith(argument, "-dict=")) {
            dictionary = readDictionary(argument.substr(6));
            if (dictionary.empty()) {
                std::fprintf(stderr, "no tokens in dictionary %s\n", argument.c_str() + 6);
                return 2;
            }
        } else if (std::filesystem::is_directory(argument)) {
            std::vector<std::filesystem::path> files;
            for (const auto& item : std::filesystem::directory_iterator(argument)) {
                if (item.is_regular_file())
                    files.push_back(item.path());
            }
            std::sort(files.begin(), files.end());
            for (const auto& file : files)
                seeds.emplace_back(file.string(), readFile(file));
        } else if (std::filesystem::is_regular_file(argument)) {
            seeds.emplace_back(argument, readFile(argument));
        } else {
            std::fprintf(stderr, "no such file or folder: %s\n", argument.c_str());
            return 2;
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "usage: %s [-mutations=N] [-seed=S] [-dict=FILE] [-timeout=SECONDS] [-stress=0] PATH...\n",
                     argv[0]);
        return 2;
    }

    installHandlers();
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t runs = 0;
    double slowest = 0;
    std::string slowestName;
    auto run = [&](const Bytes& input, const std::string& name) {
        std::snprintf(currentName, sizeof currentName, "%s", name.c_str());
        currentInput = &input;
        const auto begin = std::chrono::steady_clock::now();
        ::alarm(timeout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        ::alarm(0);
        const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (taken > slowest) {
            slowest = taken;
            slowestName = name;
        }
        currentInput = nullptr;
        ++runs;
    };

    std::vector<Bytes> seedBytes;
    for (const auto& [name, bytes] : seeds) {
        run(bytes, name);
        seedBytes.push_back(bytes);
    }
    const std::vector<Bytes> stress = withStress ? fuzzStressInputs() : std::vector<Bytes>();
    for (std::size_t i = 0; i < stress.size(); ++i)
        run(stress[i], "stress input " + std::to_string(i));
    Mutator mutator(seed, seedBytes, dictionary);
    for (std::uint64_t i = 0; i < mutations; ++i)
        run(mutator.next(), "mutation " + std::to_string(i) + " (seed " + std::to_string(seed) + ")");

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu inputs (%zu seeds, %zu stress, %llu mutations) in %.2f s; slowest %.3f s: %s\n",
                static_cast<unsigned long long>(runs), seeds.size(), stress.size(),
                static_cast<unsigned long long>(mutations), seconds, slowest, slowestName.c_str());
    return 0;
}
