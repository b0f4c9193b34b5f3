#include "runtime/PreferenceFiles.h"

#include "host/api/ModuleDataRecords.h"
#include "runtime/Host.h"
#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "foundation/DataFile.h"
#include "foundation/DateTime.h"
#include "foundation/Directory.h"
#include "foundation/MemoryBlock.h"
#include "foundation/TextUtilities.h"
#include "persistence/PackageStore.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"
#include "host/gsroot/UniString.h"

#include <string>

namespace orvanta {

namespace {

const String Blanks(" \t\r\n");

bool fileExists(const Directory& folder, const String& name)
{
    return DataFile(folder, name, DataFile::ReadMode, DataFile::FailWhenMissing).exists();
}

bool removeFile(const Directory& folder, const String& name)
{
    DataFile file(folder, name, DataFile::ReadMode, DataFile::FailWhenMissing);
    return !file.exists() || file.remove();
}

// Answers whether the existing file name in folder may be written: one the
// user locked keeps its place and its lock.
bool isWritable(const Directory& folder, const String& name)
{
    DataFile file(folder, name, DataFile::ReadMode, DataFile::FailWhenMissing);
    return file.exists() && file.open(DataFile::ReadWriteMode);
}

bool renameFile(const Directory& folder, const String& from, const String& to)
{
    DataFile file(folder, from, DataFile::ReadMode, DataFile::FailWhenMissing);
    if (!file.exists())
        return false;
    file.close();
    return file.rename(to);
}

// Writes root into the file name in folder, made anew; answers whether the
// writer, the stream and the host all reported success.
bool writeWhole(const Directory& folder, const String& name, XMLShipping& root)
{
    DataFile file(folder, name, DataFile::ReadWriteMode, DataFile::CreateWhenMissing);
    if (!file.exists() || !file.setPosition(0) || !file.setSize(0))
        return false;
    bool written = false;
    {
        DataBufferOut stream(file);
        XMLWriter writer(&stream);
        written = writer.write(root, true, true, true, true);
        stream.flush();
        written = written && !stream.hasFailed();
    }
    written = file.flush() == 0 && written;
    file.close();
    return written;
}

// Where a save puts the previous file while the new one takes its name.
String previousName(const String& name)
{
    return name + ".old";
}

// Answers name, else name with the first number from 1 that makes it, that no
// file in folder bears, so that a save never takes a file it did not make;
// empty when none of the first hundred is free.
String unusedName(const Directory& folder, const String& name)
{
    if (!fileExists(folder, name))
        return name;
    for (std::int32_t number = 1; number <= 100; ++number) {
        const String numbered = name + String(std::to_string(number).c_str());
        if (!fileExists(folder, numbered))
            return numbered;
    }
    return String();
}

}  // namespace

String makeFileSafeName(const String& name)
{
    String safe = name.toLower();
    safe.trim(Blanks);
    safe.replaceAny(Blanks, String("_"));
    return safe;
}

PreferenceRead readPreferenceFile(const Directory& folder, const String& name, PackageStore& store)
{
    // A save cut off between its two renames left the previous file aside
    // and none in its place: that file is still the user's.
    if (!fileExists(folder, name) && fileExists(folder, previousName(name)))
        renameFile(folder, previousName(name), name);
    DataFile file(folder, name, DataFile::ReadMode, DataFile::FailWhenMissing);
    if (!file.exists())
        return PreferenceRead::Absent;
    DataBufferIn stream(&file, DataBufferIn::DetectEncoding);
    XMLReader reader(&stream);
    const bool read = reader.read(store);
    file.close();
    return read ? PreferenceRead::Read : PreferenceRead::Failed;
}

bool writePreferenceFile(const Directory& folder, const String& name, PackageStore& store)
{
    // The leftovers of an interrupted save are this folder's own; the
    // previous file goes only while the file itself is there.
    if (!removeFile(folder, name + ".tmp"))
        return false;
    if (fileExists(folder, name))
        removeFile(folder, previousName(name));
    return writeDocumentFile(folder, name, store);
}

bool writeDocumentFile(const Directory& folder, const String& name, XMLShipping& root)
{
    // A rename would put an unlocked file in the place of a locked one.
    if (fileExists(folder, name) && !isWritable(folder, name))
        return false;
    const String temporary = unusedName(folder, name + ".tmp");
    if (temporary.isEmpty())
        return false;
    if (!writeWhole(folder, temporary, root)) {
        removeFile(folder, temporary);
        return false;
    }
    if (!fileExists(folder, name)) {
        if (renameFile(folder, temporary, name))
            return true;
        removeFile(folder, temporary);
        return false;
    }
    // The old file steps aside before the new one takes its name, and comes
    // back when that fails: at no moment is there only a partial file.
    const String previous = unusedName(folder, previousName(name));
    if (previous.isEmpty() || !renameFile(folder, name, previous)) {
        removeFile(folder, temporary);
        return false;
    }
    if (!renameFile(folder, temporary, name)) {
        renameFile(folder, previous, name);
        removeFile(folder, temporary);
        return false;
    }
    removeFile(folder, previous);
    return true;
}

bool writeDocumentText(XMLShipping& root, String& text)
{
    text = String();
    DataBufferOut stream(text);
    XMLWriter writer(&stream);
    const bool written = writer.write(root, true, true, true, true);
    stream.flush();
    return written && !stream.hasFailed();
}

String unusedDatedName(const Directory& folder, const String& stem, const String& extension)
{
    const String dated = stem + "-" + dateTimeToFileText(DateTime(true));
    for (std::int32_t counter = 1; counter <= 1000; ++counter) {
        String name = dated;
        if (counter > 1)
            name += String("-") + String(std::to_string(counter).c_str());
        name += extension;
        if (!fileExists(folder, name))
            return name;
    }
    return String();
}

bool removePreferenceFile(const Directory& folder, const String& name)
{
    const bool removed = removeFile(folder, name);
    return removeFile(folder, previousName(name)) && removed;
}

bool readModuleData(MemoryBlock& block, std::int32_t& version, std::int32_t& platform)
{
    block = MemoryBlock();
    GS::UniString name;
    API::ModuleDataInfo info;
    if (Host::call<Requests::GetModuleDataInfo>(&name, &info) != API::NoError)
        return false;
    API::ModuleData data;
    if (Host::call<Requests::GetModuleData>(&name, &data) != API::NoError)
        return false;
    // The host hands over a new handle: the block owns and frees it.
    block.adopt(data.data);
    version = data.dataVersion;
    platform = data.platformSign == 0x4D4D ? 1 : 2;
    return true;
}

bool writeModuleData(const PackageStore& store)
{
    bool written = false;
    std::unique_ptr<MemoryBlock> block = store.saveToMemoryBlock(nullptr, &written);
    if (!written)
        return false;
    if (block->isEmpty())
        return true;
    GS::UniString name;
    API::ModuleData data;
    data.dataVersion = 1;
    data.platformSign = 0x5757;
    data.data = block->getHandle();
    // The host keeps its own copy; the block frees ours.
    return Host::call<Requests::SetModuleData>(&name, &data) == API::NoError;
}

}  // namespace orvanta
