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
//   icon <id> [large] "path"            an icon from a PNG file (large: the
//                                       192 dots-per-inch version)
//   icon <id> [large] data "bytes"      an icon from inline encoded data
//   dialog <id> "title" <width> <height> [grow h|v|hv] [palette|tabpage]
//       <item id> <type> <left> <top> <width> <height> ["text"] [options]
//   end                                 a dialog resource; its items follow,
//                                       one per line, numbered from 1 in order
//   help <id> "anchor"                  the help texts of dialog <id> (its help
//       <item id> "text" "anchor"       page's anchor), one item a line: its
//   end                                 tooltip and its anchor on the page
//
// Item types: button, lefttext, centertext, righttext, textedit, multiedit,
// intedit, checkbox, radio, icon, useritem, usercontrol, ucpopup, rolldown,
// popup, listbox, treeview, tab, simpletab, splitter, groupbox, separator.
// Item options: value <n> (check boxes, radio buttons and roll-downs 0/1,
// integer edits, pop-ups the selected entry), min <n>, max <n> (integer
// edits), group <n> (radio buttons), icon <id>, font <flags>, disabled,
// hidden, items "text"|- ... (pop-up entries, "-" a separator), pages <id>...
// (the dialog resources of a tab control's pages).
//
// Texts are UTF-8 in double quotes with the escapes \" \\ \n \t and \xHH.

#include "host/dg/DialogHelp.h"
#include "host/dg/DialogResource.h"

#include <cctype>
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
constexpr std::uint32_t DialogType = 0x47534447;      // 'GSDG'
constexpr std::uint32_t IconType = 0x4749434E;        // 'GICN'
constexpr std::uint32_t LargeIconType = 0x4749434C;   // 'GICL'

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
        while (position < line.size() && (line[position] == ' ' || line[position] == '\t' || line[position] == '\r'))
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
        while (position < line.size() && line[position] != ' ' && line[position] != '\t' && line[position] != '\r' &&
               line[position] != '"' && line[position] != '#')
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
            case '"':
                result += '"';
                break;
            case '\\':
                result += '\\';
                break;
            case 'n':
                result += '\n';
                break;
            case 't':
                result += '\t';
                break;
            case 'x': {
                if (position + 2 > line.size())
                    fail("\\x needs two hexadecimal digits");
                result += static_cast<char>(std::stoi(line.substr(position, 2), nullptr, 16));
                position += 2;
                break;
            }
            default:
                fail(std::string("unknown escape \\") + escaped);
            }
        }
    }

    /// Answers the next word without taking it.
    std::string peekWord()
    {
        const std::size_t start = position;
        std::string next = word();
        position = start;
        return next;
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

std::int16_t number16(Parser& parser)
{
    const std::int64_t value = parser.number64();
    if (value < INT16_MIN || value > INT16_MAX)
        parser.fail("the number " + std::to_string(value) + " does not fit 16 bits");
    return static_cast<std::int16_t>(value);
}

std::int32_t number32(Parser& parser)
{
    const std::int64_t value = parser.number64();
    if (value < INT32_MIN || value > INT32_MAX)
        parser.fail("the number " + std::to_string(value) + " does not fit 32 bits");
    return static_cast<std::int32_t>(value);
}

// The rest of a "dialog" line: "title" width height [grow h|v|hv] [palette|tabpage].
void parseDialogHeader(Parser& parser, DG::DialogResource& dialog)
{
    dialog.title = parser.text();
    dialog.width = number16(parser);
    dialog.height = number16(parser);
    while (!parser.atEnd()) {
        const std::string option = parser.word();
        if (option == "grow") {
            const std::string how = parser.word();
            if (how == "h")
                dialog.growType = DG::HGrow;
            else if (how == "v")
                dialog.growType = DG::VGrow;
            else if (how == "hv")
                dialog.growType = DG::HVGrow;
            else
                parser.fail("grow takes h, v or hv, not \"" + how + "\"");
        } else if (option == "palette") {
            dialog.panelType = 1;
        } else if (option == "tabpage") {
            dialog.panelType = 2;
        } else {
            parser.fail("unknown dialog option \"" + option + "\"");
        }
    }
}

// One item line of a dialog: id type left top width height ["text"] [options].
void parseDialogItem(Parser& parser, DG::DialogResource& dialog)
{
    const std::int64_t id = parser.number64();
    if (id != static_cast<std::int64_t>(dialog.items.size()) + 1)
        parser.fail("item " + std::to_string(id) + " must be item " + std::to_string(dialog.items.size() + 1) +
                    ": items are numbered from 1 in order");
    DG::DialogResource::ItemDefinition item;
    const std::string type = parser.word();
    if (!DG::FindItemType(type, &item.type))
        parser.fail("unknown item type \"" + type + "\"");
    item.left = number16(parser);
    item.top = number16(parser);
    item.width = number16(parser);
    item.height = number16(parser);
    bool hasText = false;
    while (!parser.atEnd()) {
        if (parser.nextIsText()) {
            if (hasText)
                parser.fail("the item has two texts");
            item.text = parser.text();
            hasText = true;
            continue;
        }
        const std::string option = parser.word();
        if (option == "value" || option == "selected") {
            item.value = number32(parser);
        } else if (option == "min") {
            item.minValue = number32(parser);
        } else if (option == "max") {
            item.maxValue = number32(parser);
        } else if (option == "group") {
            item.radioGroup = number16(parser);
        } else if (option == "icon") {
            item.iconId = number32(parser);
        } else if (option == "font") {
            item.fontFlags = number16(parser);
        } else if (option == "disabled") {
            item.flags |= DG::DialogResource::Disabled;
        } else if (option == "hidden") {
            item.flags |= DG::DialogResource::Hidden;
        } else if (option == "items") {
            while (!parser.atEnd() && (parser.nextIsText() || parser.peekWord() == "-")) {
                DG::DialogResource::Entry entry;
                if (parser.nextIsText()) {
                    entry.text = parser.text();
                } else {
                    parser.word();
                    entry.separator = true;
                }
                item.entries.push_back(entry);
            }
        } else if (option == "pages") {
            while (!parser.atEnd() && !parser.nextIsText() && !parser.peekWord().empty() &&
                   (std::isdigit(static_cast<unsigned char>(parser.peekWord()[0])) != 0))
                item.pages.push_back(number16(parser));
        } else {
            parser.fail("unknown item option \"" + option + "\"");
        }
    }
    if (item.minValue > item.maxValue)
        parser.fail("min is above max");
    dialog.items.push_back(item);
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
    Resource* dialogResource = nullptr;
    DG::DialogResource dialog;
    Resource* helpResource = nullptr;
    DG::DialogHelp help;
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
        if (helpResource != nullptr) {
            if (parser.peekWord() == "end") {
                parser.word();
                parser.expectEnd();
                helpResource->bytes = help.Write();
                helpResource = nullptr;
            } else {
                DG::DialogHelp::ItemHelp item;
                item.item = number16(parser);
                item.text = parser.text();
                item.anchor = parser.text();
                parser.expectEnd();
                if (help.Find(item.item) != nullptr)
                    parser.fail("the item has help already");
                help.items.push_back(item);
            }
            continue;
        }
        if (dialogResource != nullptr) {
            if (parser.peekWord() == "end") {
                parser.word();
                parser.expectEnd();
                dialogResource->bytes = dialog.Write();
                dialogResource = nullptr;
            } else {
                parseDialogItem(parser, dialog);
            }
            continue;
        }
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
                resource.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            }
        } else if (keyword == "dialog") {
            const auto id = static_cast<std::int32_t>(number16(parser));
            dialog = DG::DialogResource();
            parseDialogHeader(parser, dialog);
            dialogResource = &addResource(DialogType, id, parser);
        } else if (keyword == "help") {
            const auto id = static_cast<std::int32_t>(number16(parser));
            help = DG::DialogHelp();
            help.anchor = parser.text();
            parser.expectEnd();
            helpResource = &addResource(DG::DialogHelpResourceType, id, parser);
        } else if (keyword == "icon") {
            const auto id = static_cast<std::int32_t>(parser.number64());
            std::uint32_t type = IconType;
            if (parser.peekWord() == "large") {
                parser.word();
                type = LargeIconType;
            }
            const bool inline_ = parser.peekWord() == "data";
            if (inline_)
                parser.word();
            const std::string text = parser.text();
            parser.expectEnd();
            Resource& resource = addResource(type, id, parser);
            if (inline_) {
                resource.bytes.assign(text.begin(), text.end());
            } else {
                std::ifstream file(folderOf(sourcePath) + text, std::ios::binary);
                if (!file)
                    parser.fail("cannot read \"" + text + "\"");
                resource.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            }
            if (resource.bytes.empty())
                parser.fail("the icon is empty");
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
    if (dialogResource != nullptr)
        throw ParseError{"dialog " + std::to_string(dialogResource->id) + " has no \"end\""};
    if (helpResource != nullptr)
        throw ParseError{"help " + std::to_string(helpResource->id) + " has no \"end\""};
}

std::string generate(const std::vector<Resource>& resources, const std::string& symbol)
{
    std::ostringstream out;
    out << "// Generated from a resource source; do not edit.\n"
        << "#include \"host/gsroot/Resources.h\"\n\nnamespace {\n\n";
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
        out << "    {" << resources[i].type << "u, " << resources[i].id << ", resource" << i << ", "
            << resources[i].bytes.size() << "u},\n";
    if (resources.empty())
        out << "    {0u, 0, nullptr, 0u},\n";
    out << "};\n\n}  // namespace\n\n"
        << "extern const GS::ResourceModule " << symbol << ";\n"
        << "const GS::ResourceModule " << symbol << " = {entries, " << resources.size() << "u};\n";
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
