/*
 * Converts paragraph settings between TextRuler and the host paragraph and tab records. Building
 * from a record copies the code, the six measures (through measuresOf's fixed field order) and the
 * tab entries, and writeTo reverses that mapping into a freshly allocated tab array. Copying
 * duplicates the tab list, and equality compares the code, the measures and each tab's code and
 * value bytes. The Attribute overrides report type 0 and no host record or memo, answering only
 * the ruler's own zero-filled header record.
 */
#include "elements/TextRuler.h"

#include "attributes/AttributeType.h"
#include "foundation/Memory.h"

#include <cstring>

namespace orvanta {

namespace {

constexpr auto tabBytes = static_cast<std::int32_t>(sizeof(API::TabRecord));

// paragraphMeasures[i] always maps to the i-th field listed here, in both directions, so
// reordering this list changes which record field each measure reads and writes.
std::array<double*, TextRuler::MeasureCount> measuresOf(API::ParagraphRecord& paragraph)
{
    return {&paragraph.firstIndent, &paragraph.indent,        &paragraph.rightIndent,
            &paragraph.spacing,     &paragraph.extraMeasure1, &paragraph.extraMeasure2};
}

}  // namespace

TextRuler::Tab::Tab(const API::TabRecord& entry) : tabCode(entry.type)
{
    // The value is copied bit for bit, so any 8 bytes round-trip unchanged, whether or not they
    // form a usable double.
    std::memcpy(&tabValue, &entry.pos, sizeof tabValue);
}

void TextRuler::Tab::writeTo(API::TabRecord& entry) const
{
    entry.type = tabCode;
    std::memcpy(&entry.pos, &tabValue, sizeof tabValue);
}

TextRuler::TextRuler() : Attribute(AttributeLink(), AttributeType::None), tabList(std::make_unique<TabList>())
{
    // This zeroed record is what getHostRecord answers.
    API::clearAttribute(record);
}

TextRuler::TextRuler(const API::ParagraphRecord& paragraph) : Attribute(AttributeLink(), AttributeType::None)
{
    API::clearAttribute(record);
    paragraphCode = paragraph.just;
    // A local copy is taken because measuresOf needs a modifiable record.
    API::ParagraphRecord source = paragraph;
    const auto fields = measuresOf(source);
    for (std::size_t index = 0; index < MeasureCount; ++index)
        paragraphMeasures[index] = *fields[index];
    // The count comes from the allocated size of the tab pointer, and a trailing partial entry is
    // ignored. A null pointer or a count of 0 leaves tabList null.
    const std::int32_t count = paragraph.tabs != nullptr ? getPtrSize(paragraph.tabs) / tabBytes : 0;
    if (count > 0) {
        tabList = std::make_unique<TabList>();
        const auto* entries = reinterpret_cast<const API::TabRecord*>(paragraph.tabs);
        for (std::int32_t index = 0; index < count; ++index)
            tabList->push_back(new Tab(entries[index]));
    }
}

TextRuler::TextRuler(const TextRuler& other)
    : Attribute(other), paragraphCode(other.paragraphCode), paragraphMeasures(other.paragraphMeasures),
      tabList(other.tabList != nullptr ? std::make_unique<TabList>(*other.tabList) : nullptr), record(other.record)
{
}

TextRuler& TextRuler::operator=(const TextRuler& other)
{
    // Self-assignment returns early, before tabList would be replaced.
    if (this == &other)
        return *this;
    Attribute::operator=(other);
    paragraphCode = other.paragraphCode;
    paragraphMeasures = other.paragraphMeasures;
    tabList = other.tabList != nullptr ? std::make_unique<TabList>(*other.tabList) : nullptr;
    record = other.record;
    return *this;
}

TextRuler::~TextRuler() = default;

bool TextRuler::operator==(const TextRuler& other) const
{
    // Comparing getTabCount rather than the pointers makes a null list equal to an empty one.
    if (paragraphCode != other.paragraphCode || paragraphMeasures != other.paragraphMeasures ||
        getTabCount() != other.getTabCount())
        return false;
    for (std::size_t index = 0; index < getTabCount(); ++index) {
        const Tab* mine = (*tabList)[index];
        const Tab* theirs = (*other.tabList)[index];
        // A null entry matches only another null entry.
        if ((mine == nullptr) != (theirs == nullptr))
            return false;
        if (mine != nullptr && (mine->tabCode != theirs->tabCode ||
                                std::memcmp(&mine->tabValue, &theirs->tabValue, sizeof mine->tabValue) != 0))
            return false;
    }
    return true;
}

std::size_t TextRuler::getTabCount() const
{
    return tabList != nullptr ? tabList->size() : 0;
}

void TextRuler::addTab(const Tab& tab)
{
    if (tabList == nullptr)
        tabList = std::make_unique<TabList>();
    tabList->push_back(new Tab(tab));
}

void TextRuler::writeTo(API::ParagraphRecord& paragraph) const
{
    // The array first: a refused one leaves the record as it was.
    const auto count = static_cast<std::int32_t>(getTabCount());
    paragraph.tabs = allocatePtr(count * tabBytes);
    paragraph.just = paragraphCode;
    const auto fields = measuresOf(paragraph);
    for (std::size_t index = 0; index < MeasureCount; ++index)
        *fields[index] = paragraphMeasures[index];
    auto* entries = reinterpret_cast<API::TabRecord*>(paragraph.tabs);
    for (std::int32_t index = 0; index < count; ++index) {
        // Each entry is first reset to a default-constructed one. A null tab leaves that default,
        // and Tab::writeTo overwrites only the code and the value.
        entries[index] = API::TabRecord();
        if (const Tab* tab = (*tabList)[static_cast<std::size_t>(index)])
            tab->writeTo(entries[index]);
    }
}

TextRuler* TextRuler::clone() const
{
    return new TextRuler(*this);
}

attribute_id TextRuler::getTypeCode() const
{
    return AttributeType::None;
}

API::Attribute* TextRuler::makeHostRecord() const
{
    // Both make methods answer null, so no host attribute is ever built from a ruler.
    return nullptr;
}

API::AttributeDefMemo* TextRuler::makeHostMemo() const
{
    return nullptr;
}

const API::Attribute& TextRuler::getHostRecord() const
{
    return record;
}

API::Attribute& TextRuler::editHostRecord()
{
    return record;
}

}  // namespace orvanta
