/*
 * Implements the free helpers of the configuration menus and instantiates the menu for the
 * attribute and the object configuration databases. Texts come from the host's string lists, and
 * limitText fills in their "$1" and "$2". Files are chosen through the host's open or save dialog
 * and carry a UserDatabaseCollection as an XML document.
 */
#include "ConfigurationMenu.h"

#include "AttributeConfigDatabase.h"
#include "ObjectConfigDatabase.h"

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "foundation/Formatting.h"
#include "runtime/PreferenceFiles.h"
#include "runtime/WarnAlert.h"
#include "host/io/Name.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"

namespace migration {

namespace {

// The items of the configuration texts naming the file type.
constexpr std::int32_t FileTypeText = 4;
constexpr std::int32_t FileExtensionText = 5;

// Item of the limit texts with "$1" and "$2" replaced by first and second.
orvanta::String limitText(std::int32_t item, std::size_t first, std::size_t second)
{
    orvanta::String text = migrationText(ConfigurationLimitTexts, item);
    // The counts go to toString as std::uint64_t whatever the width of std::size_t.
    text.replaceAll("$1", orvanta::toString(static_cast<std::uint64_t>(first)));
    text.replaceAll("$2", orvanta::toString(static_cast<std::uint64_t>(second)));
    return text;
}

}  // namespace

orvanta::String migrationText(std::int32_t list, std::int32_t item)
{
    return orvanta::Host::get().getResourceString(list, item);
}

std::unique_ptr<orvanta::DataFile> askConfigurationFile(const orvanta::String& kind, bool forSaving,
                                                        std::int32_t* failure)
{
    orvanta::String title = migrationText(orvanta::recordTextList, forSaving ? ExportTitleText : ImportTitleText);
    // The kind names the dialog, so a kind of Attribute gives a title of Attribute Import or
    // Attribute Export.
    title.replaceAll("$1", kind);
    const orvanta::String description = migrationText(ConfigurationTexts, FileTypeText);
    const orvanta::String extension = migrationText(ConfigurationTexts, FileExtensionText);
    if (forSaving)
        return std::unique_ptr<orvanta::DataFile>(
            orvanta::DataFile::askSaveFile(title, description, nullptr, extension, 'TEXT',
                                           orvanta::DataFile::ReadWriteMode, orvanta::String(), failure));
    return std::unique_ptr<orvanta::DataFile>(orvanta::DataFile::askOpenFile(
        title, description, nullptr, extension, 'TEXT', orvanta::DataFile::ReadMode, orvanta::String(), failure));
}

bool writeConfigurationFile(orvanta::DataFile& file, orvanta::UserDatabaseCollection& collection)
{
    // The folder and the name are read while the file is still open; the file is then closed
    // before writeDocumentFile writes by folder and name.
    const std::unique_ptr<orvanta::Directory> folder(file.getParent());
    IO::Name name;
    const bool named = file.getLocation().GetLastLocalName(&name) == IO::Ok;
    file.close();
    // Written beside the chosen file and put in its place only when whole:
    // a failed export keeps what the file held before.
    return folder != nullptr && named && orvanta::writeDocumentFile(*folder, orvanta::String(name), collection);
}

bool readConfigurationFile(orvanta::DataFile& file, orvanta::UserDatabaseCollection& collection)
{
    bool read = false;
    {
        orvanta::DataBufferIn stream(&file, orvanta::DataBufferIn::DetectEncoding);
        orvanta::XMLReader reader(&stream);
        read = reader.read(collection);
    }
    file.close();
    return read;
}

void showRecordError(std::int32_t item)
{
    orvanta::ErrorAlert().show(migrationText(orvanta::recordTextList, item));
}

void showLimitError(std::int32_t item, std::size_t count, std::size_t limit)
{
    orvanta::ErrorAlert().show(limitText(item, count, limit));
}

bool warnUnlisted(std::size_t listed, std::size_t unlisted, bool warned)
{
    // Shows the warning at most once as long as the caller passes the answer back; with listed 250
    // and unlisted 5, "$1" becomes 250 and "$2" becomes 255.
    if (warned || unlisted == 0)
        return warned;
    orvanta::WarnAlert().show(limitText(UnlistedText, listed, listed + unlisted));
    return true;
}

bool copyRecordContent(orvanta::UserDataRecord& from, orvanta::UserDataRecord& to)
{
    orvanta::String text;
    {
        orvanta::DataBufferOut stream(text);
        orvanta::XMLWriter writer(&stream);
        // A failed write returns before to is reset, so to keeps its own content.
        if (!writer.write(from, false, false, false, false))
            return false;
    }
    // to is emptied first so that after the read it holds only what from wrote.
    to.resetValue();
    orvanta::DataBufferIn stream(text);
    orvanta::XMLReader reader(&stream);
    return reader.read(to);
}

// Explicit instantiations for the two database classes the menus serve.
template class ConfigurationMenu<AttributeConfigDatabase>;
template class ConfigurationMenu<ObjectConfigDatabase>;

}  // namespace migration
