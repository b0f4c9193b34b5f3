/*
 * Implements the persistence test helpers: a seeded name generator, a text dump of a configuration
 * database, XML writing and reading through in-memory streams, and the child lists through which
 * SettingsPackage and Configuration are written and read. makeChild answers the child at an index,
 * and getChild maps a name back to that same index. Writing and reading therefore build the same
 * proxy for each value.
 */
#include "persistence/PersistenceFixtures.h"

#include <algorithm>
#include <iterator>

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/XMLWriter.h"

namespace orvanta::testing {

String randomRecordName(std::mt19937& random)
{
    static const char* const bases[] = {"Wall", "wall", "Copy ", "Untitled", "Missing ", ""};
    // The two empty entries make an unnumbered name twice as likely as any single number; the
    // empty base gives names that are a bare number, or empty.
    static const char* const numbers[] = {"", "", "1", "2", "01", "007", "18446744073709551616"};
    // One draw a statement: the operands of + are evaluated in no fixed order, and each compiler
    // would draw other names from the same seed.
    const std::string base = bases[random() % std::size(bases)];
    const char* const number = numbers[random() % std::size(numbers)];
    const std::string name = base + number;
    return String(name.c_str());
}

std::vector<std::string> recordStates(const ConfigurationDatabase& database)
{
    std::vector<std::string> state;
    for (const auto& entry : database.getRecords()) {
        std::string line = entry.first.toString().cStr();
        // An entry may hold no record; it is listed as "empty" and never dereferenced.
        if (!entry.second) {
            state.push_back(line + " empty");
            continue;
        }
        const Configuration& record = *entry.second;
        // Only the year of the edit time is written, so edit times within the same year look
        // alike.
        state.push_back(line + " " + record.getName().cStr() + (record.isCut() ? " cut " : " ") +
                        std::to_string(record.getEditTime().getYear()) + " " + std::to_string(record.value));
    }
    return state;
}

std::string writeXML(XMLShipping& root, bool withDeclaration, bool indent, bool lineBreaks, bool prefixes)
{
    String text;
    {
        // The stream and writer are destroyed at the end of this block, before text is converted.
        DataBufferOut stream;
        stream.setTarget(text);
        XMLWriter writer(&stream);
        writer.write(root, withDeclaration, indent, lineBreaks, prefixes);
    }
    return text.cStr();
}

std::string writeFile(XMLShipping& root)
{
    return writeXML(root, true, true, true, true);
}

bool readXML(const std::string& text, XMLShipping& root)
{
    DataBufferIn stream(text.data(), static_cast<std::int32_t>(text.size()), 99);
    XMLReader reader(&stream);
    return reader.read(root);
}

// Index 0 answers the label proxy and index 1 the count proxy, matching getChildCount of 2; any
// other index gives null, and attributesOnly is ignored.
ShippingPtr SettingsPackage::makeChild(std::uint64_t index, bool)
{
    if (index == 0)
        return std::make_unique<XMLTypeProxy<String>>(&label, "label", true);
    if (index == 1) {
        auto child = std::make_unique<XMLTypeProxy<std::int32_t>>(&count, "count");
        // The count proxy is disabled at 0, the value resetValue sets.
        child->setEnabled(count != 0);
        return child;
    }
    return nullptr;
}

// Maps a name to the index makeChild uses, so reading builds the same proxies as writing; an
// unknown name gives null.
ShippingPtr SettingsPackage::getChild(const String& name, const String&)
{
    if (name == "label")
        return makeChild(0, false);
    if (name == "count")
        return makeChild(1, false);
    return nullptr;
}

// Takes the larger count only when this package has mergeKeepsLarger and other is also a
// SettingsPackage. The label is never merged, and without the flag a count of 2 stays 2 against
// 99.
void SettingsPackage::merge(const Package& other)
{
    auto settings = dynamic_cast<const SettingsPackage*>(&other);
    if (mergeKeepsLarger && settings != nullptr)
        count = std::max(count, settings->count);
}

// Indices 0 to 2 belong to the base record. Index 3, the value element, is given only when
// attributesOnly is false, so a pass over attributes never sees it.
ShippingPtr Configuration::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (index < 3)
        return UserDataRecord::makeChild(index, attributesOnly);
    if (index == 3 && !attributesOnly)
        return std::make_unique<XMLTypeProxy<std::int32_t>>(&value, "value");
    return nullptr;
}

// "value" is matched here first, and every other name goes to the base record.
ShippingPtr Configuration::getChild(const String& name, const String& prefix)
{
    if (name == "value")
        return makeChild(3, false);
    return UserDataRecord::getChild(name, prefix);
}

}  // namespace orvanta::testing
