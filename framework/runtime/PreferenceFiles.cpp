#include "runtime/PreferenceFiles.h"

#include "host/api/ModuleDataRecords.h"
#include "runtime/Host.h"
#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "foundation/DataFile.h"
#include "foundation/DateTime.h"
#include "foundation/Directory.h"
#include "foundation/FileWalker.h"
#include "foundation/Guid.h"
#include "foundation/MemoryBlock.h"
#include "foundation/TextUtilities.h"
#include "persistence/PackageStore.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"
#include "host/gsroot/UniString.h"
#include "host/io/ErrorCodes.h"

#include <string>
#include <utility>

namespace orvanta {

namespace {

const String Blanks(" \t\r\n");

// Where a test lets another session act between the steps of a save.
std::function<void(PreferenceSaveStep)> saveHook;

void reachStep(PreferenceSaveStep step)
{
    if (saveHook)
        saveHook(step);
}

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

// Renames from to to in folder; the host never renames over an existing entry.
bool renameFile(const Directory& folder, const String& from, const String& to)
{
    DataFile file(folder, from, DataFile::ReadMode, DataFile::FailWhenMissing);
    if (!file.exists())
        return false;
    file.close();
    return file.rename(to);
}

// Sets bytes to the whole of file, from its start; answers whether the host read it all.
bool readBytes(DataFile& file, std::string& bytes)
{
    const std::int32_t size = file.getSize();
    if (file.getStatus() != IO::Ok || !file.setPosition(0))
        return false;
    bytes.assign(static_cast<std::size_t>(size), '\0');
    std::int32_t count = size;
    if (size > 0 && (!file.read(bytes.data(), count) || count != size))
        return false;
    return true;
}

// Sets state to what the file name in folder holds now; answers false when
// it is there but did not read.
bool readState(const Directory& folder, const String& name, PreferenceFileState& state)
{
    state = PreferenceFileState();
    DataFile file(folder, name, DataFile::ReadMode, DataFile::FailWhenMissing);
    if (!file.exists())
        return true;
    state.present = true;
    const bool read = readBytes(file, state.bytes);
    file.close();
    return read;
}

// Writes root into file, which is empty; answers whether the writer, the
// stream and the host all reported success.
bool writeWhole(DataFile& file, XMLShipping& root)
{
    bool written = false;
    {
        DataBufferOut stream(file);
        XMLWriter writer(&stream);
        written = writer.write(root, true, true, true, true);
        stream.flush();
        written = written && !stream.hasFailed();
    }
    return file.flush() == 0 && written;
}

// Answers a name for a file beside name that no other save will make:
// name, a new Guid, then extension.
String ownName(const String& name, const char* extension)
{
    Guid unique;
    unique.generate();
    return name + "." + unique.toString() + extension;
}

// Writes root into a new file beside name, made exclusively under a name of
// this write's own, so that no other writer (another session's save
// included) shares or deletes it; bytes, when given, gets what the file
// holds. Answers the file's name, or empty when nothing was written (the
// file then gone).
String writeTemporary(const Directory& folder, const String& name, XMLShipping& root, std::string* bytes)
{
    // A clash of names is for another name; any other refusal ends the write.
    for (std::int32_t attempt = 0; attempt < 10; ++attempt) {
        const String temporary = ownName(name, ".tmp");
        DataFile file(folder, temporary, DataFile::ReadWriteMode, DataFile::CreateNew);
        if (!file.exists()) {
            if (file.getStatus() == IO::ErrAlreadyExists)
                continue;
            return String();
        }
        const bool written = writeWhole(file, root) && (bytes == nullptr || readBytes(file, *bytes));
        file.close();
        if (written)
            return temporary;
        file.remove();
        return String();
    }
    return String();
}

// Where a save of an earlier version put the previous file while the new
// one took its name; a save now steps it aside under a name of its own.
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

// Finds the file that a save of name stepped aside most recently: name, a
// dot, anything (nothing for a save of an earlier version), "old".
class SteppedAsideFinder : public FileWalker {
public:
    explicit SteppedAsideFinder(const String& name) : start(std::string(name.cStr()) + ".") {}

    void fileFound(DataFile& file) override
    {
        const std::string found(file.getName(false).cStr());
        const std::string end("old");
        if (found.size() < start.size() + end.size() || found.compare(0, start.size(), start) != 0 ||
            found.compare(found.size() - end.size(), end.size(), end) != 0 ||
            found[found.size() - end.size() - 1] != '.')
            return;
        const DateTime written = file.getModificationTime();
        if (newest.isEmpty() || newestTime < written) {
            newest = String(found.c_str());
            newestTime = written;
        }
    }

    String newest;

private:
    std::string start;
    DateTime newestTime;
};

// Answers the file of name stepped aside most recently in folder, or empty.
String findSteppedAside(const Directory& folder, const String& name)
{
    SteppedAsideFinder finder(name);
    FileWalker::walk(finder, folder, false, false);
    return finder.newest;
}

// Gives temporary's file the name. It moves only to a free name, so a
// writer that took the name meanwhile keeps it: Changed. aside, when not
// empty, is where this save stepped the file it replaces; it goes once the
// new file is in place, and comes back when nothing took the name.
PreferenceWrite placeTemporary(const Directory& folder, const String& name, const String& temporary,
                               const String& aside)
{
    if (renameFile(folder, temporary, name)) {
        if (!aside.isEmpty()) {
            reachStep(PreferenceSaveStep::Placed);
            removeFile(folder, aside);
        }
        return PreferenceWrite::Written;
    }
    if (fileExists(folder, name))
        return PreferenceWrite::Changed;
    if (!aside.isEmpty())
        renameFile(folder, aside, name);
    return PreferenceWrite::Failed;
}

// Puts temporary in the place of name while name is the file seen, or while
// there is none (none seen, or the one seen since removed). The file steps aside under a name of
// this save's own and is compared again there, where no other save can
// replace it: when another session's save came in between, its file goes
// back and stays, and this save answers Changed.
PreferenceWrite replaceSeenFile(const Directory& folder, const String& name, const String& temporary,
                                const PreferenceFileState& seen)
{
    PreferenceFileState current;
    if (!readState(folder, name, current))
        return PreferenceWrite::Failed;
    if (!current.present) {
        // None seen, or the one seen removed since: the name is free unless
        // another session's save holds its file stepped aside. In this order,
        // a save that steps its file aside meanwhile shows in one of the two.
        if (!findSteppedAside(folder, name).isEmpty())
            return PreferenceWrite::Changed;
        reachStep(PreferenceSaveStep::Compared);
        return placeTemporary(folder, name, temporary, String());
    }
    if (current != seen)
        return PreferenceWrite::Changed;
    reachStep(PreferenceSaveStep::Compared);
    const String aside = ownName(name, ".old");
    if (!renameFile(folder, name, aside))
        return fileExists(folder, name) ? PreferenceWrite::Failed : PreferenceWrite::Changed;
    reachStep(PreferenceSaveStep::SteppedAside);
    PreferenceFileState stepped;
    const bool read = readState(folder, aside, stepped);
    if (!read || stepped != seen) {
        renameFile(folder, aside, name);
        return read ? PreferenceWrite::Changed : PreferenceWrite::Failed;
    }
    return placeTemporary(folder, name, temporary, aside);
}

}  // namespace

String makeFileSafeName(const String& name)
{
    String safe = name.toLower();
    safe.trim(Blanks);
    safe.replaceAny(Blanks, String("_"));
    return safe;
}

PreferenceRead readPreferenceFile(const Directory& folder, const String& name, PackageStore& store,
                                  PreferenceFileState& seen)
{
    seen = PreferenceFileState();
    // A save cut off between its two renames left the previous file aside
    // and none in its place: that file is still the user's. (A save of
    // another session between its renames loses its turn to this: it keeps
    // its configurations aside and says so.)
    if (!fileExists(folder, name)) {
        const String aside = findSteppedAside(folder, name);
        if (!aside.isEmpty())
            renameFile(folder, aside, name);
    }
    DataFile file(folder, name, DataFile::ReadMode, DataFile::FailWhenMissing);
    if (!file.exists())
        return PreferenceRead::Absent;
    // The bytes kept and the packages read come from one open file: a save
    // replaces the file by renaming, never writes into it.
    seen.present = true;
    bool read = readBytes(file, seen.bytes) && file.setPosition(0);
    if (read) {
        DataBufferIn stream(&file, DataBufferIn::DetectEncoding);
        XMLReader reader(&stream);
        read = reader.read(store);
    }
    file.close();
    return read ? PreferenceRead::Read : PreferenceRead::Failed;
}

PreferenceWrite writePreferenceFile(const Directory& folder, const String& name, PackageStore& store,
                                    PreferenceFileState& seen)
{
    // A rename would put an unlocked file in the place of a locked one.
    if (fileExists(folder, name) && !isWritable(folder, name))
        return PreferenceWrite::Failed;
    std::string bytes;
    const String temporary = writeTemporary(folder, name, store, &bytes);
    if (temporary.isEmpty())
        return PreferenceWrite::Failed;
    reachStep(PreferenceSaveStep::TemporaryWritten);
    const PreferenceWrite outcome = replaceSeenFile(folder, name, temporary, seen);
    if (outcome != PreferenceWrite::Written) {
        removeFile(folder, temporary);
        return outcome;
    }
    seen = PreferenceFileState{true, std::move(bytes)};
    // Beside a whole file, one left aside by a save of an earlier version plays no part.
    removeFile(folder, previousName(name));
    return outcome;
}

PreferenceWrite writeNewDocumentFile(const Directory& folder, const String& name, XMLShipping& root)
{
    if (fileExists(folder, name))
        return PreferenceWrite::Changed;
    const String temporary = writeTemporary(folder, name, root, nullptr);
    if (temporary.isEmpty())
        return PreferenceWrite::Failed;
    const PreferenceWrite outcome = placeTemporary(folder, name, temporary, String());
    if (outcome != PreferenceWrite::Written)
        removeFile(folder, temporary);
    return outcome;
}

void setPreferenceSaveHook(std::function<void(PreferenceSaveStep)> hook)
{
    saveHook = std::move(hook);
}

bool writeDocumentFile(const Directory& folder, const String& name, XMLShipping& root)
{
    // A rename would put an unlocked file in the place of a locked one.
    if (fileExists(folder, name) && !isWritable(folder, name))
        return false;
    const String temporary = unusedName(folder, name + ".tmp");
    if (temporary.isEmpty())
        return false;
    DataFile file(folder, temporary, DataFile::ReadWriteMode, DataFile::CreateWhenMissing);
    const bool written = file.exists() && file.setPosition(0) && file.setSize(0) && writeWhole(file, root);
    file.close();
    if (!written) {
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
