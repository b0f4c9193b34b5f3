// Fails on a source file over the line limit or a function body over its
// limit in the product's folders, unless the exceptions file lists it with
// its reason, and on a listed exception that no longer applies. Run as
//     size_check <source root> <exceptions file> [<file lines> <function lines>]
// (the limits default to 1000 and 100) it prints one line per finding
// (file:line: what) and answers 1 when there is any, 0 otherwise.
//
// The exceptions file holds one entry a line, '#' starting a comment:
//     <file>: why                  a file over the limit
//     <file> <function>: why       a function over the limit
// where <function> is the name before the parameter list (Class::name).

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SourceText.h"

namespace fs = std::filesystem;
using namespace orvanta::checks;

namespace {

// The product's folders; tests, benchmarks and tools are not held to the limits.
const char* const CheckedFolders[] = {"framework", "src", "migration", "shortcut", "host", "tools"};

struct Function {
    std::string name;
    std::size_t line = 0;
    std::size_t lines = 0;
};

// What a brace opens, judged from the code since the previous ; { or }.
enum class Scope { Container, Function, Other, MemberInitializer };

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Drops a leading template parameter list and access labels.
std::string declarationOf(std::string head)
{
    static const std::regex access(R"(^(public|protected|private)\s*:(?!:)\s*)");
    for (bool changed = true; changed;) {
        changed = false;
        head = trimmed(head);
        std::smatch match;
        if (std::regex_search(head, match, access)) {
            head = head.substr(static_cast<std::size_t>(match.length(0)));
            changed = true;
        }
        if (head.rfind("template", 0) == 0) {
            const std::size_t open = head.find('<');
            int depth = 0;
            for (std::size_t i = open; open != std::string::npos && i < head.size(); ++i) {
                depth += head[i] == '<' ? 1 : head[i] == '>' ? -1 : 0;
                if (depth == 0) {
                    head = head.substr(i + 1);
                    changed = true;
                    break;
                }
            }
        }
    }
    return head;
}

// A constructor's initializer list: a single colon after the parameter list.
bool hasInitializerList(const std::string& declaration)
{
    int depth = 0;
    for (std::size_t i = declaration.find('('); i < declaration.size(); ++i) {
        depth += declaration[i] == '(' ? 1 : declaration[i] == ')' ? -1 : 0;
        if (depth == 0) {
            static const std::regex colon(R"(^\s*(noexcept\s*)?:(?!:))");
            return std::regex_search(declaration.substr(i + 1), colon);
        }
    }
    return false;
}

Scope scopeOf(const std::string& head)
{
    static const std::regex container(R"(^(namespace|extern|class|struct|union)\b)");
    static const std::regex enumeration(R"(^enum\b)");
    const std::string declaration = declarationOf(head);
    if (std::regex_search(declaration, enumeration))
        return Scope::Other;
    if (std::regex_search(declaration, container))
        return Scope::Container;
    if (declaration.find('(') == std::string::npos)
        return Scope::Other;
    // A member's braced initializer: "x{...}" in the list before the body.
    const char last = declaration.back();
    if (hasInitializerList(declaration) &&
        (std::isalnum(static_cast<unsigned char>(last)) || last == '_' || last == '>'))
        return Scope::MemberInitializer;
    return Scope::Function;
}

// The name before the parameter list: "Class::name", "operator==", ...
std::string nameOf(const std::string& head)
{
    static const std::regex name(
        R"(((?:[A-Za-z_]\w*\s*(?:<[^()]*>)?\s*::\s*)*~?(?:operator\s*[^\s(]+|[A-Za-z_]\w*))\s*\()");
    std::smatch match;
    const std::string declaration = declarationOf(head);
    if (!std::regex_search(declaration, match, name))
        return "(unnamed)";
    std::string result = match[1];
    result.erase(std::remove_if(result.begin(), result.end(),
                                [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                 result.end());
    return result;
}

std::vector<Function> functionsOf(const std::string& code)
{
    struct Open {
        Scope scope;
        std::size_t offset;
        std::string head;
    };
    std::vector<Function> functions;
    std::vector<Open> open;
    std::size_t headStart = 0;
    auto inBody = [&open] {
        for (const Open& scope : open)
            if (scope.scope != Scope::Container && scope.scope != Scope::MemberInitializer)
                return true;
        return false;
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';' && !inBody()) {
            headStart = i + 1;
        } else if (c == '{') {
            if (inBody()) {
                open.push_back({Scope::Other, i, ""});
                continue;
            }
            const std::string head = code.substr(headStart, i - headStart);
            const Scope scope = scopeOf(head);
            open.push_back({scope, i, scope == Scope::Function ? head : ""});
            if (scope != Scope::MemberInitializer)
                headStart = i + 1;
        } else if (c == '}' && !open.empty()) {
            const Open closed = open.back();
            open.pop_back();
            if (closed.scope == Scope::Function) {
                const std::size_t first = lineOf(code, closed.offset);
                functions.push_back({nameOf(closed.head), first, lineOf(code, i) - first + 1});
            }
            if (closed.scope != Scope::MemberInitializer && !inBody())
                headStart = i + 1;
        }
    }
    return functions;
}

// The files below root that git tracks or would track; every file when root
// is not in a checkout.
std::vector<std::string> sourcesBelow(const fs::path& root)
{
    std::vector<std::string> files;
    std::string command = "git -C \"" + root.string() + "\" ls-files --cached --others --exclude-standard 2>/dev/null";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::string output;
        while (std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, read);
        if (pclose(pipe) == 0) {
            std::istringstream lines(output);
            for (std::string line; std::getline(lines, line);)
                files.push_back(line);
            return files;
        }
    }
    for (const auto& item : fs::recursive_directory_iterator(root))
        if (item.is_regular_file())
            files.push_back(fs::relative(item.path(), root).generic_string());
    return files;
}

bool isChecked(const std::string& file)
{
    if (!(endsWith(file, ".h") || endsWith(file, ".cpp")))
        return false;
    for (const char* folder : CheckedFolders)
        if (file.rfind(std::string(folder) + "/", 0) == 0)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5) {
        std::cerr << "usage: size_check <source root> <exceptions file> [<file lines> <function lines>]\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::size_t fileLimit = argc == 5 ? std::stoul(argv[3]) : 1000;
    const std::size_t functionLimit = argc == 5 ? std::stoul(argv[4]) : 100;

    // Entry -> the line it stands on, for the ones that no longer apply.
    std::map<std::string, std::size_t> exceptions;
    const std::string exceptionsPath = argv[2];
    std::istringstream listed(readFile(exceptionsPath));
    if (!fs::is_regular_file(exceptionsPath)) {
        std::cerr << exceptionsPath << ": missing\n";
        return 2;
    }
    int findings = 0;
    std::size_t number = 0;
    for (std::string line; std::getline(listed, line);) {
        ++number;
        if (trimmed(line).empty() || trimmed(line)[0] == '#')
            continue;
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos || trimmed(line.substr(colon + 2)).empty()) {
            std::cout << exceptionsPath << ":" << number << ": \"" << line
                      << "\" is not \"<file> [<function>]: why\"\n";
            ++findings;
            continue;
        }
        exceptions.emplace(trimmed(line.substr(0, colon)), number);
    }

    std::set<std::string> used;
    auto report = [&](const std::string& entry, const std::string& where, const std::string& what) {
        if (exceptions.count(entry)) {
            used.insert(entry);
            return;
        }
        std::cout << where << ": " << what << "\n";
        ++findings;
    };
    for (const std::string& file : sourcesBelow(root)) {
        if (!isChecked(file))
            continue;
        const std::string text = readFile(root / file);
        const std::size_t lines = lineOf(text, text.size()) - (endsWith(text, "\n") ? 1 : 0);
        if (lines > fileLimit)
            report(file, file + ":1", std::to_string(lines) + " lines, over " + std::to_string(fileLimit));
        for (const Function& function : functionsOf(codeOnly(text, Directives::Blank)))
            if (function.lines > functionLimit)
                report(file + " " + function.name, file + ":" + std::to_string(function.line),
                       function.name + " has " + std::to_string(function.lines) + " lines, over " +
                           std::to_string(functionLimit));
    }
    for (const auto& [entry, line] : exceptions)
        if (!used.count(entry)) {
            std::cout << exceptionsPath << ":" << line << ": \"" << entry << "\" is within the limits; remove it\n";
            ++findings;
        }
    if (findings != 0)
        std::cout << findings << " size finding(s)\n";
    return findings == 0 ? 0 : 1;
}
