// Feeds arbitrary bytes to the stand-in host's project file reader. Any input
// must leave the process running and give back the host memory it took; a
// project it loads must save a file that loads back and saves the same again.

#include "standin/HostProject.h"
#include "standin/JsonDocument.h"

#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Inputs beyond this add nothing but time.
constexpr std::size_t maxInput = 1 << 20;

[[noreturn]] void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

void loadAndSave(const std::uint8_t* data, std::size_t size)
{
    API::HostProject project;
    std::string error;
    if (!project.loadText(std::string(reinterpret_cast<const char*>(data), size), &error))
        return;
    const std::string saved = project.saveText();
    API::HostProject again;
    if (!again.loadText(saved, &error))
        fail("a saved project does not load back", error);
    if (again.saveText() != saved)
        fail("a saved project saves differently once loaded back", saved);
}

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > maxInput)
        return 0;
    expectNoHostMemoryLost(loadAndSave, data, size);
    return 0;
}

// Nesting at, past and far past the limit, in the places the reader quotes or
// walks; long texts and long lists.
std::vector<std::string> fuzzStressInputs()
{
    const auto limit = static_cast<std::size_t>(API::JsonNestingLimit);
    std::vector<std::string> inputs;
    for (const std::size_t depth : {limit - 1, limit, std::size_t{60000}}) {
        const std::string nested = repeated("[", depth) + repeated("]", depth);
        inputs.push_back("{\"extra\": " + nested + "}");
        inputs.push_back("{\"format\": " + nested + "}");
        inputs.push_back("{\"elements\": [{\"guid\": " + nested + ", \"type\": " + nested + "}]}");
    }
    inputs.push_back(repeated("{\"a\": ", 60000));
    inputs.push_back("{\"format\": \"" + std::string(100000, 'x') + "\"}");
    inputs.push_back("{\"storeys\": [" + repeated("{\"index\": 1}, ", 1000) + "{\"index\": 2}]}");
    inputs.push_back("{\"elements\": [" + repeated("{\"type\": \"wall\"}, ", 1000) + "{}]}");
    return inputs;
}
