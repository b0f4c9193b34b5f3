// Compiles a resource source file into a C++ source that defines the
// add-on's resource module (see gsroot/Resources.h).
//
//   orvanta_rc <source.ors> <output.cpp> <symbol>
//
// The source format, one statement per line, '#' starts a comment:
//
//   strings <id>                 a string list; its items follow, one per line,
//       "text"                   counted from 1; "<n> text" puts an item at n
//       <n> "text"               (skipped items are empty), up to "end"
//   end
//   identity <id> <developer> <local>   the identity record: two 32-bit numbers
//   data '<type>' <id> "text"           a resource holding the text's bytes
//   file '<type>' <id> "path"           a resource holding a file's bytes (path
//                                       relative to the source file)
//   include "path"                      the statements of another source file
//                                       (path relative to this one)
//
// Texts are UTF-8 in double quotes with the escapes \" \\ \n \t and \xHH.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t StringListType = 0x53545223;  // 'STR#'
constexpr std::uint32_t IdentityType = 0x4D444944;    // 'MDID'

struct Resource {
    std::uint32_t type = 0;
    std::int32_t id = 0;
    std::vector<unsigned char> bytes;
};

struct ParseError {
    std::string message;
};

class Parser {
public:
    Parser(const std::string& line, int number) : line(line), number(number) {}

    void skipBlanks()
    {
        while (position < line.size() && (line[position] == ' ' || line[position] == '\t' ||
                                          line[position] == '\r'))
            ++position;
    }

    bool atEnd()
    {
        skipBlanks();
        return position >= line.size() || line[position] == '#';
    }

    std::string word()
    {
        skipBlanks();
        const std::size_t start = position;
        while (position < line.size() && line[position] != ' ' && line[position] != '\t' &&
               line[position] != '\r' && line[position] != '"' && line[position] != '#')
            ++position;
        return line.substr(start, position - start);
    }

    std::int64_t number64()
    {
        const std::string text = word();
        if (text.empty())
            fail("a number is missing");
        try {
            std::size_t used = 0;
            const long long value = std::stoll(text, &used, 0);
            if (used != text.size())
                fail("\"" + text + "\" is not a number");
            return value;
        } catch (const std::logic_error&) {
            fail("\"" + text + "\" is not a number");
        }
        return 0;
    }

    std::uint32_t typeCode()
    {
        skipBlanks();
        if (position + 6 > line.size() || line[position] != '\'' || line[position + 5] != '\'')
            fail("a four-character type in single quotes is missing");
        std::uint32_t code = 0;
        for (std::size_t i = 1; i <= 4; ++i)
            code = (code << 8) | static_cast<unsigned char>(line[position + i]);
        position += 6;
        return code;
    }

    bool nextIsText()
    {
        skipBlanks();
        return position < line.size() && line[position] == '"';
    }

    std::string text()
    {
        if (!nextIsText())
            fail("a text in double quotes is missing");
        ++position;
        std::string result;
        while (true) {
            if (position >= line.size())
                fail("the text has no closing quote");
            const char c = line[position++];
            if (c == '"')
                return result;
            if (c != '\\') {
                result += c;
                continue;
            }
            if (position >= line.size())
                fail("the text ends inside an escape");
            const char escaped = line[position++];
            switch (escaped) {
            case '"': result += '"'; break;
            case '\\': result += '\\'; break;
            case 'n': result += '\n'; break;
            case 't': result += '\t'; break;
            case 'x': {
                if (position + 2 > line.size())
                    fail("\\x needs two hexadecimal digits");
                result += static_cast<char>(std::stoi(line.substr(position, 2), nullptr, 16));
                position += 2;
                break;
            }
            default: fail(std::string("unknown escape \\") + escaped);
            }
        }
    }

    void expectEnd()
    {
        if (!atEnd())
            fail("unexpected \"" + line.substr(position) + "\"");
    }

    [[noreturn]] void fail(const std::string& message)
    {
        throw ParseError{"line " + std::to_string(number) + ": " + message};
    }

private:
    const std::string& line;
    int number;
    std::size_t position = 0;
};

void appendUInt32(std::vector<unsigned char>& bytes, std::uint32_t value)
{
    // The host reads the numbers in its own byte order.
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

std::vector<unsigned char> stringListBytes(const std::vector<std::string>& items)
{
    std::vector<unsigned char> bytes;
    appendUInt32(bytes, static_cast<std::uint32_t>(items.size()));
    for (const std::string& item : items) {
        bytes.insert(bytes.end(), item.begin(), item.end());
        bytes.push_back(0);
    }
    return bytes;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void parse(const std::string& sourcePath, std::vector<Resource>& resources, int depth)
{
    if (depth > 16)
        throw ParseError{sourcePath + ": includes nest too deep"};
    std::ifstream input(sourcePath, std::ios::binary);
    if (!input)
        throw ParseError{"cannot read " + sourcePath};
    std::string line;
    int number = 0;
    Resource* list = nullptr;
    std::vector<std::string> items;
    auto addResource = [&](std::uint32_t type, std::int32_t id, Parser& parser) -> Resource& {
        for (const Resource& existing : resources)
            if (existing.type == type && existing.id == id)
                parser.fail("the resource is defined twice");
        resources.push_back(Resource{type, id, {}});
        return resources.back();
    };
    while (std::getline(input, line)) {
        ++number;
        Parser parser(line, number);
        if (parser.atEnd())
            continue;
        if (list != nullptr) {
            if (!parser.nextIsText()) {
                const std::string word = parser.word();
                if (word == "end") {
                    parser.expectEnd();
                    list->bytes = stringListBytes(items);
                    list = nullptr;
                    continue;
                }
                Parser indexParser(line, number);
                const std::int64_t index = indexParser.number64();
                if (index < 1 || index < static_cast<std::int64_t>(items.size()) + 1)
                    indexParser.fail("item numbers must grow and start at 1");
                items.resize(static_cast<std::size_t>(index - 1));
                items.push_back(indexParser.text());
                indexParser.expectEnd();
                continue;
            }
            items.push_back(parser.text());
            parser.expectEnd();
            continue;
        }
        const std::string keyword = parser.word();
        if (keyword == "strings") {
            const auto id = static_cast<std::int32_t>(parser.number64());
            parser.expectEnd();
            list = &addResource(StringListType, id, parser);
            items.clear();
        } else if (keyword == "identity") {
            const auto id = static_cast<std::int32_t>(parser.number64());
            const auto developer = static_cast<std::uint32_t>(parser.number64());
            const auto local = static_cast<std::uint32_t>(parser.number64());
            parser.expectEnd();
            Resource& resource = addResource(IdentityType, id, parser);
            appendUInt32(resource.bytes, developer);
            appendUInt32(resource.bytes, local);
        } else if (keyword == "data" || keyword == "file") {
            const std::uint32_t type = parser.typeCode();
            const auto id = static_cast<std::int32_t>(parser.number64());
            const std::string text = parser.text();
            parser.expectEnd();
            Resource& resource = addResource(type, id, parser);
            if (keyword == "data") {
                resource.bytes.assign(text.begin(), text.end());
            } else {
                std::ifstream file(folderOf(sourcePath) + text, std::ios::binary);
                if (!file)
                    parser.fail("cannot read \"" + text + "\"");
                resource.bytes.assign(std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>());
            }
        } else if (keyword == "include") {
            const std::string path = parser.text();
            parser.expectEnd();
            try {
                parse(folderOf(sourcePath) + path, resources, depth + 1);
            } catch (const ParseError& error) {
                parser.fail("in \"" + path + "\": " + error.message);
            }
        } else {
            parser.fail("unknown statement \"" + keyword + "\"");
        }
    }
    if (list != nullptr)
        throw ParseError{"string list " + std::to_string(list->id) + " has no \"end\""};
}

std::string generate(const std::vector<Resource>& resources, const std::string& symbol)
{
    std::ostringstream out;
    out << "// Generated from a resource source; do not edit.\n"
        << "#include \"gsroot/Resources.h\"\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        out << "const unsigned char resource" << i << "[] = {";
        const auto& bytes = resources[i].bytes;
        for (std::size_t b = 0; b < bytes.size(); ++b)
            out << (b % 16 == 0 ? "\n    " : " ") << static_cast<unsigned>(bytes[b]) << ",";
        if (bytes.empty())
            out << "0";
        out << "\n};\n";
    }
    out << "\nconst GS::ResourceEntry entries[] = {\n";
    for (std::size_t i = 0; i < resources.size(); ++i)
        out << "    {" << resources[i].type << "u, " << resources[i].id << ", resource" << i
            << ", " << resources[i].bytes.size() << "u},\n";
    if (resources.empty())
        out << "    {0u, 0, nullptr, 0u},\n";
    out << "};\n\n}  // namespace\n\n"
        << "extern const GS::ResourceModule " << symbol << ";\n"
        << "const GS::ResourceModule " << symbol << " = {entries, " << resources.size()
        << "u};\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: orvanta_rc <source> <output.cpp> <symbol>\n";
        return 2;
    }
    try {
        std::vector<Resource> resources;
        parse(argv[1], resources, 0);
        const std::string output = generate(resources, argv[3]);
        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        file << output;
        if (!file)
            throw ParseError{std::string("cannot write ") + argv[2]};
    } catch (const ParseError& error) {
        std::cerr << argv[1] << ": " << error.message << "\n";
        return 1;
    }
    return 0;
}
