// Feeds arbitrary bytes to the stand-in host's project file reader. Any input
// must leave the process running; a project it loads must save a file that
// loads back and saves the same again.

#include "api/HostProject.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > maxInput)
        return 0;
    API::HostProject project;
    std::string error;
    if (!project.loadText(std::string(reinterpret_cast<const char*>(data), size), &error))
        return 0;
    const std::string saved = project.saveText();
    API::HostProject again;
    if (!again.loadText(saved, &error))
        fail("a saved project does not load back", error);
    if (again.saveText() != saved)
        fail("a saved project saves differently once loaded back", saved);
    return 0;
}
