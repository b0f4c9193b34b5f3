/*
 * Turns XML-shippable records into text and back for the tests, and reads dialog resources from
 * the host's resource set. Every write goes through write, which points a DataBufferOut at a
 * String and runs an XMLWriter with its four formatting flags all off (writeXML, writes) or all on
 * (writeFile). readXML hands the text's bytes to an XMLReader.
 */
#include "MigrationTestSupport.h"

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "runtime/Host.h"
#include "foundation/String.h"
#include "host/gsroot/Resources.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"

namespace migrationtest {

namespace {

std::string write(orvanta::XMLShipping& root, bool formatted, bool* ok)
{
    orvanta::String text;
    {
        orvanta::DataBufferOut stream;
        stream.setTarget(text);
        orvanta::XMLWriter writer(&stream);
        const bool written = writer.write(root, formatted, formatted, formatted, formatted);
        // ok may be null: writeXML and writeFile ignore the writer's answer, while writes passes a
        // flag to learn it.
        if (ok != nullptr)
            *ok = written;
    }
    return text.cStr();
}

}  // namespace

std::string writeXML(orvanta::XMLShipping& root)
{
    return write(root, false, nullptr);
}

std::string writeFile(orvanta::XMLShipping& root)
{
    return write(root, true, nullptr);
}

bool readXML(const std::string& text, orvanta::XMLShipping& root)
{
    // The length is narrowed to 32 bits for the buffer's constructor.
    orvanta::DataBufferIn stream(text.data(), static_cast<std::int32_t>(text.size()), 99);
    orvanta::XMLReader reader(&stream);
    return reader.read(root);
}

bool writes(orvanta::XMLShipping& root)
{
    bool ok = false;
    write(root, false, &ok);
    return ok;
}

bool readDialogResource(std::int16_t id, DG::DialogResource& resource)
{
    const GS::ResourceEntry* entry = RSFindResource(GS::DialogResourceType, id, orvanta::Host::getResources());
    // The && stops at a missing entry, so false comes back without reading.
    return entry != nullptr && resource.Read(entry->data, entry->size);
}

bool readDialogHelp(std::int16_t id, DG::DialogHelp& help)
{
    const GS::ResourceEntry* entry = RSFindResource(DG::DialogHelpResourceType, id, orvanta::Host::getResources());
    return entry != nullptr && help.Read(entry->data, entry->size);
}

}  // namespace migrationtest
