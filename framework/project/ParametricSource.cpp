/*
 * Implements ParametricSource, a library part whose sections, parameters and details are fetched
 * from the host when first needed. Script and text sections are read and written as whole handles
 * through getSection and setSection. The value-list script is parsed once into a TextDatabase of
 * parameter names with their quoted values. Previews are converted by a host request. isSameAs
 * loads on both sides whatever either side has already loaded before it compares them. Details are
 * fetched once and cached, so the flag setters edit the same cached record they hand back.
 */
#include "project/ParametricSource.h"

#include "host/api/HostRequests.h"
#include "host/api/LibraryRecords.h"
#include "elements/ElementMemoStore.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "runtime/Image.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace orvanta {

namespace {

constexpr std::uint32_t PreviewSection = 'GIFF';
constexpr std::uint32_t PictureSection = 'PICT';

// A quoted span: the text between a quote (" or ') and the next one of the
// same kind.
struct Span {
    // Both stay npos until a whole span is found; found tests only open.
    std::size_t open = std::string_view::npos;
    std::size_t close = std::string_view::npos;

    bool found() const { return open != std::string_view::npos; }
    // An empty span has its quotes side by side, for example open at 4 and close at 5.
    bool isEmpty() const { return close == open + 1; }
};

Span findSpan(std::string_view text, std::size_t from)
{
    Span span;
    // A quote opens a span only if the same quote character comes later. For example, in it's "x"
    // the apostrophe has no partner, so no span is answered even though a double-quoted one
    // follows.
    const std::size_t open = text.find_first_of("\"'", from);
    if (open == std::string_view::npos)
        return span;
    const std::size_t close = text.find(text[open], open + 1);
    if (close == std::string_view::npos)
        return span;
    span.open = open;
    span.close = close;
    return span;
}

String spanText(std::string_view text, const Span& span)
{
    // Both quotes are excluded: the text starts one past open and runs close minus open minus 1
    // bytes.
    return String(text.data() + span.open + 1, static_cast<std::int32_t>(span.close - span.open - 1));
}

// Reads the values listed after a name, from the line starting at start:
// the quoted texts of each line up to the one whose last value has no comma
// after it. Answers where the last line read starts.
std::size_t readValues(std::string_view script, std::size_t start, TextRecord& values)
{
    std::size_t lineStart = start;
    for (;;) {
        const std::size_t found = script.find_first_of("\r\n", lineStart);
        const bool last = found == std::string_view::npos;
        const std::string_view line = script.substr(lineStart, (last ? script.size() : found) - lineStart);
        bool ended = false;
        // Each quoted value is taken, and the next one is searched from the comma after it. A
        // value with no comma after it ends the list. For example, "a", "b", on one line and "c"
        // on the next read three values.
        for (Span span = findSpan(line, 0); span.found();) {
            values.push_back(new TextField(spanText(line, span)));
            const std::size_t comma = line.find(',', span.close);
            if (comma == std::string_view::npos) {
                ended = true;
                break;
            }
            span = findSpan(line, comma);
        }
        // Answers the start of the line where the list ended, or the start of the script's last
        // line when the list never ends.
        if (ended || last)
            return lineStart;
        lineStart = found + 1;
    }
}

// The value lists of a value-list script: a header of parameter names and
// one record of values per name.
std::unique_ptr<TextDatabase> parseValueLists(const String& script)
{
    auto database = std::make_unique<TextDatabase>();
    auto names = std::make_unique<TextRecord>();
    const std::string_view text = script.cStr();
    // Keywords are searched in an upper-cased copy, so they match in any case. Names and values
    // are cut from the original text at the same byte offsets.
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t at = upper.find("VALUES"); at != std::string::npos;) {
        // The name is the first quoted span after the keyword's 6 letters; a keyword with no span
        // after it stops the parse.
        const Span name = findSpan(text, at + 6);
        if (!name.found())
            break;
        // An empty name is skipped, and the search for the next keyword resumes just after its
        // opening quote.
        if (name.isEmpty()) {
            at = upper.find("VALUES", name.open + 1);
            continue;
        }
        names->push_back(new TextField(spanText(text, name)));
        auto values = std::make_unique<TextRecord>();
        // Each name's values become one record, in the same order as the header names. The next
        // keyword is searched from the start of the last line read, so a list that ends on a line
        // also holding the next VALUES still finds it.
        const std::size_t lastLine = readValues(text, name.close + 1, *values);
        database->appendRecord(values.release());
        at = upper.find("VALUES", lastLine);
    }
    database->setHeader(names.release());
    return database;
}

}  // namespace

ParametricSource::ParametricSource(const API::LibraryPart& record, const ComponentLink& link)
    : ComponentSource(record, link)
{
}

ParametricSource::ParametricSource(const ComponentLink& link) : ComponentSource(link) {}

ParametricSource::ParametricSource(const ParametricSource& other)
    : ComponentSource(other), ComponentParameterMemo(other), ComponentResourceMemo(other),
      details(other.details != nullptr ? std::make_unique<API::LibraryPartDetails>(*other.details) : nullptr)
{
}

ParametricSource::~ParametricSource() = default;

std::int32_t ParametricSource::getIndex() const
{
    return link.index;
}

bool ParametricSource::isSameAs(const ComponentSource& other) const
{
    // Two parts match only when both are parametric, the base comparison agrees, and their
    // defaults, parameters and sections are equal.
    const auto* parametric = dynamic_cast<const ParametricSource*>(&other);
    if (parametric == nullptr || !ComponentSource::isSameAs(other))
        return false;
    // What one side has read the other reads too before they are compared.
    auto* self = const_cast<ParametricSource*>(this);
    auto* theirs = const_cast<ParametricSource*>(parametric);
    // Each kind of data is loaded on both sides as soon as either side has it, so a loaded part is
    // never compared with the empty list of an unread one.
    if (isLoaded() || parametric->isLoaded()) {
        self->ensureLoaded(PartMask);
        theirs->ensureLoaded(PartMask);
    }
    if (areDefaultsLoaded() || parametric->areDefaultsLoaded()) {
        self->getA();
        theirs->getA();
    }
    if (areSectionsRead() || parametric->areSectionsRead()) {
        self->getSectionCount();
        theirs->getSectionCount();
    }
    return getDefaultA() == parametric->getDefaultA() && getDefaultB() == parametric->getDefaultB() &&
           static_cast<const ParameterList&>(*this) == static_cast<const ParameterList&>(*parametric) &&
           isSameSections(*parametric);
}

void ParametricSource::fillHostReference(API::ParameterEditTarget& record, bool& useDefault) const
{
    // Host edits address the part by its index and always use defaults.
    record.partIndex = getComponentLink().getIndex();
    useDefault = true;
}

ComponentLink ParametricSource::getComponentLink() const
{
    return link;
}

void ParametricSource::loadPart(std::uint64_t, ElementMemoStore*& store)
{
    // With no store passed in, a new one is made and handed back through store.
    if (store == nullptr)
        store = new ElementMemoStore();
    // A part that is not in the library yet has no defaults: an empty list.
    if (!loadDefaults(*store, false) || !loadFrom(*store)) {
        ParameterList::clear();
        setLoaded(true);
    }
}

std::int32_t ParametricSource::getPartIndex() const
{
    return link.index;
}

// The part's sizes follow its size parameters when its sections are written.
double ParametricSource::getSizeA()
{
    return getParameterA();
}

double ParametricSource::getSizeB()
{
    return getParameterB();
}

const API::LibraryPart& ParametricSource::getPartRecord() const
{
    return record;
}

GSHandle ParametricSource::makeParameterHandle()
{
    return getSection(ParameterSection);
}

String ParametricSource::getSectionText(std::uint32_t code)
{
    // The whole handle becomes the string, its length taken from the handle; a missing section
    // gives an empty string.
    GSHandle handle = getSection(code);
    if (handle == nullptr)
        return String();
    return String(*handle, getHandleSize(handle));
}

void ParametricSource::setSectionText(std::uint32_t code, const String& text)
{
    const std::int32_t count = text.getByteCount();
    // The handle holds the text's bytes plus the terminating zero, so a 10-byte script is written
    // as 11 bytes.
    GSHandle handle = allocateHandle(count + 1);
    copyMemory(*handle, text.cStr(), count + 1);
    setSection(code, handle);
}

String ParametricSource::get1DScript()
{
    return getSectionText('1DSC');
}

String ParametricSource::get2DScript()
{
    return getSectionText('2DSC');
}

String ParametricSource::get3DScript()
{
    return getSectionText('3DSC');
}

String ParametricSource::getTextSection()
{
    return getSectionText('CTXT');
}

String ParametricSource::getValueListScript()
{
    return getSectionText('VLSC');
}

String ParametricSource::getInterfaceScript()
{
    return getSectionText('UISC');
}

void ParametricSource::set1DScript(const String& text)
{
    setSectionText('1DSC', text);
}

void ParametricSource::set2DScript(const String& text)
{
    setSectionText('2DSC', text);
}

void ParametricSource::set3DScript(const String& text)
{
    setSectionText('3DSC', text);
}

void ParametricSource::setTextSection(const String& text)
{
    setSectionText('CTXT', text);
}

void ParametricSource::setValueListScript(const String& text)
{
    setSectionText('VLSC', text);
}

void ParametricSource::setInterfaceScript(const String& text)
{
    setSectionText('UISC', text);
}

const TextRecord* ParametricSource::getValueList(const String& name)
{
    // The script is parsed at the first lookup and the result is kept in valueLists.
    if (valueLists == nullptr)
        valueLists = parseValueLists(getValueListScript());
    const std::int32_t position = valueLists->findField(name, false);
    // The name's position among the header fields selects its record; a name that is not found
    // answers null.
    return position < 0 ? nullptr : valueLists->getRecord(static_cast<std::size_t>(position));
}

std::unique_ptr<Image> ParametricSource::getPreview()
{
    GSHandle section = getSection(PreviewSection);
    if (section == nullptr)
        return nullptr;
    API::PictureConversion conversion;
    conversion.source = section;
    conversion.mimeType = "image/png";
    conversion.flag = 1;
    conversion.value = 7;
    // The host converts the preview section to PNG.
    const std::int32_t result = Host::call<Requests::ConvertPartPicture>(&conversion);
    MemoryBlock converted;
    // The result is adopted into converted before the result code is checked, so it is owned on
    // the failure path as well.
    converted.adopt(conversion.result);
    if (result != API::NoError || converted.isEmpty())
        return nullptr;
    return std::make_unique<Image>(converted, true);
}

std::unique_ptr<Image> ParametricSource::getPicture()
{
    GSHandle section = getSection(PictureSection);
    if (section == nullptr)
        return nullptr;
    MemoryBlock copy;
    // The image gets a copy of the section, and the section itself stays with the part.
    copy.adopt(cloneHandle(section));
    return std::make_unique<Image>(copy, true);
}

void ParametricSource::setPreview(Image& image)
{
    static const char mimeType[] = "image/jpeg";
    // The section written starts with the MIME type text, including its terminating zero, followed
    // by the JPEG bytes. When encoding yields nothing, only the type is written.
    MemoryBlock block(mimeType, static_cast<std::int32_t>(sizeof mimeType));
    const MemoryBlock& data = image.getEncodedData(FTM::FileTypeManager::SearchForMime(mimeType));
    if (!data.isEmpty())
        block.append(data.getData(), data.getSize());
    setSection(PreviewSection, block.release());
}

API::LibraryPartDetails& ParametricSource::getDetails()
{
    // Fetched once: later calls answer the cached record, including one zeroed after a refusal. An
    // invalid part keeps a default-constructed record.
    if (details != nullptr)
        return *details;
    details = std::make_unique<API::LibraryPartDetails>();
    if (isValid()) {
        const std::int32_t index = link.index;
        // A refused request leaves the record zero-filled whatever the host wrote.
        if (Host::call<Requests::GetLibraryPartDetails>(&index, details.get()) != API::NoError)
            *details = API::LibraryPartDetails();
    }
    return *details;
}

bool ParametricSource::isFixedSize()
{
    return getDetails().fixedSize;
}

// Changes only the cached record and returns it; nothing here sends the record to the host.
API::LibraryPartDetails& ParametricSource::setFixedSize(bool value)
{
    API::LibraryPartDetails& record = getDetails();
    record.fixedSize = value;
    return record;
}

bool ParametricSource::isDetailFlag2()
{
    return getDetails().flag2 != 0;
}

// Stores the flag as 1 or 0 in the cached record only, and returns that record.
API::LibraryPartDetails& ParametricSource::setDetailFlag2(bool value)
{
    API::LibraryPartDetails& record = getDetails();
    record.flag2 = value ? 1 : 0;
    return record;
}

}  // namespace orvanta
