// Fails when the framework or an add-on names a host request outside the
// request table: a call of Host::request, or a four-character literal that is
// one of the table's selectors. Run as
//     request_selector_check <source root>
// it prints one line per finding (file:line: what) and answers 1 when there
// is any, 0 otherwise. Four-character codes that are not requests (event
// keys, resource types, kinds) are left alone unless they collide with a
// selector; such a collision is accepted only when listed below.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "SourceText.h"

namespace fs = std::filesystem;
using namespace orvanta::checks;

namespace {

const char* const TablePath = "host/interface/host/api/HostRequests.h";
// The folders that must send requests through the table.
const char* const CheckedFolders[] = {"framework", "shortcut", "migration"};
// The typed form itself forwards to Host::request.
const char* const TypedFormFiles[] = {"framework/runtime/HostTransport.h", "framework/runtime/HostTransport.cpp"};

// A selector's code used for something other than a request.
struct Accepted {
    const char* folder;
    const char* code;
    const char* why;
};
const Accepted AcceptedCodes[] = {
    {"framework/runtime/", "MDAT", "the key of the module-data merge event, not the database request"},
};

bool isAccepted(const std::string& file, const std::string& code)
{
    for (const Accepted& accepted : AcceptedCodes)
        if (file.rfind(accepted.folder, 0) == 0 && code == accepted.code)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: request_selector_check <source root>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::string table = readFile(root / TablePath);
    if (table.empty()) {
        std::cerr << TablePath << ": missing or empty\n";
        return 2;
    }

    int findings = 0;
    std::map<std::string, std::string> selectors;
    const std::regex entry(R"(struct (\w+) : Request<'(....)')");
    for (auto match = std::sregex_iterator(table.begin(), table.end(), entry); match != std::sregex_iterator();
         ++match) {
        const std::string name = (*match)[1];
        const std::string code = (*match)[2];
        if (!selectors.emplace(code, name).second) {
            std::cout << TablePath << ":" << lineOf(table, static_cast<std::size_t>(match->position())) << ": '" << code
                      << "' declared twice (" << selectors[code] << ", " << name << ")\n";
            ++findings;
        }
    }
    if (selectors.empty()) {
        std::cerr << TablePath << ": no requests found\n";
        return 2;
    }

    const std::regex hostCall(R"(\bHost\s*::\s*request\s*\()");
    const std::regex literalCall(R"(\brequest\s*\(\s*')");
    const std::regex literal(R"('([^'\\\n]{4})')");
    // The sources in name order, so that the findings come in the same order everywhere.
    std::vector<fs::path> sources;
    for (const char* folder : CheckedFolders) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& item : fs::recursive_directory_iterator(root / folder)) {
            const std::string path = item.path().string();
            if (item.is_regular_file() && (endsWith(path, ".h") || endsWith(path, ".cpp")))
                sources.push_back(item.path());
        }
    }
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        const std::string file = fs::relative(source, root).generic_string();
        const std::string code = codeOnly(readFile(source));
        bool typedForm = false;
        for (const char* own : TypedFormFiles)
            typedForm = typedForm || file == own;
        for (const std::regex* call : {&hostCall, &literalCall}) {
            if (typedForm && call == &hostCall)
                continue;
            for (auto match = std::sregex_iterator(code.begin(), code.end(), *call); match != std::sregex_iterator();
                 ++match) {
                std::cout << file << ":" << lineOf(code, static_cast<std::size_t>(match->position()))
                          << ": raw host request; send it with Host::call<Requests::...> from " << TablePath << "\n";
                ++findings;
            }
        }
        for (auto match = std::sregex_iterator(code.begin(), code.end(), literal); match != std::sregex_iterator();
             ++match) {
            const std::string value = (*match)[1];
            auto found = selectors.find(value);
            if (found == selectors.end() || isAccepted(file, value))
                continue;
            std::cout << file << ":" << lineOf(code, static_cast<std::size_t>(match->position())) << ": '" << value
                      << "' is the selector of Requests::" << found->second << "; name the request instead\n";
            ++findings;
        }
    }
    if (findings != 0)
        std::cout << findings << " host request selector(s) outside " << TablePath << "\n";
    return findings == 0 ? 0 : 1;
}
