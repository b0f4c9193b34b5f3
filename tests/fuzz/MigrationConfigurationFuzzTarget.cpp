// Feeds arbitrary bytes to the import of a Migration configuration file: the
// text is read into a collection shipping the three configuration databases
// for import, as the configuration menus do, and what was read is written
// back. Any input must leave the process running and give back every block
// of host memory it took.

#include "AttributeConfigDatabase.h"
#include "ObjectConfigDatabase.h"
#include "ParameterMigrationDatabase.h"

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "persistence/UserDatabaseCollection.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"

#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Inputs beyond this add nothing but time.
constexpr std::size_t maxInput = 1 << 20;

void writeBack(orvanta::Package* package)
{
    if (package == nullptr)
        return;
    orvanta::String text;
    orvanta::DataBufferOut stream;
    stream.setTarget(text);
    orvanta::XMLWriter writer(&stream);
    writer.write(*package, true, true, true, true);
}

void importConfigurations(const std::uint8_t* data, std::size_t size)
{
    migration::AttributeConfigDatabase attributes(true);
    migration::ObjectConfigDatabase objects(true);
    migration::ParameterMigrationDatabase migrations;
    orvanta::UserDatabaseCollection collection;
    attributes.shipRecords(collection, true, {});
    objects.shipRecords(collection, true, {});
    migrations.shipRecords(collection, true, {});
    orvanta::DataBufferIn stream(data, static_cast<std::int32_t>(size), 99);
    orvanta::XMLReader reader(&stream);
    if (!reader.read(collection))
        return;
    for (const std::uint32_t code : {migration::AttributeConfigDatabase::Code, migration::ObjectConfigDatabase::Code,
                                     migration::ParameterMigrationDatabase::Code})
        writeBack(collection.getPackage(code));
}

std::string repeated(const std::string& part, std::size_t count)
{
    std::string text;
    text.reserve(part.size() * count);
    for (std::size_t index = 0; index < count; ++index)
        text += part;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > maxInput)
        return 0;
    expectNoHostMemoryLost(importConfigurations, data, size);
    return 0;
}

// Many records, pairings and sources; deep unknown nesting inside a record.
std::vector<std::string> fuzzStressInputs()
{
    const std::string pairing = "<objectPair mappedType=\"door\"><originalName>A</originalName><parameterList>"
                                "<index>11111111-0000-0000-0000-000000000001</index></parameterList></objectPair>";
    const std::string source = "<valueSource><method>single</method><targetRow>-3</targetRow><value>1</value>"
                               "</valueSource>";
    return {
        "<migrationDatabase><objectConfigDatabase><records><objectConfiguration "
        "key=\"11111111-0000-0000-0000-000000000001\"><name>x</name><pairingList>" +
            repeated(pairing, 5000) +
            "</pairingList></objectConfiguration></records></objectConfigDatabase>"
            "</migrationDatabase>",
        "<migrationDatabase><parameterMigrationDatabase><records><parameterMigration "
        "key=\"11111111-0000-0000-0000-000000000001\"><action>copySources</action><sources>" +
            repeated(source, 5000) +
            "</sources></parameterMigration></records></parameterMigrationDatabase>"
            "</migrationDatabase>",
        "<migrationDatabase><attributeConfigDatabase><records><attributeConfiguration "
        "key=\"11111111-0000-0000-0000-000000000001\">" +
            repeated("<a>", 2000) + repeated("</a>", 2000) +
            "</attributeConfiguration></records></attributeConfigDatabase></migrationDatabase>",
    };
}
