/*
 * Implements a file object over a host IO::File held in a unique_ptr, recording each host result
 * in status instead of throwing. Nearly every operation first goes through ensureOpen, which opens
 * the file lazily in the stored mode, so a closed or never-opened file opens itself on first use.
 * open is the only place the mode changes; reopening in another mode keeps the byte position. The
 * dialog helpers build a host file dialog with one filter per description and extension, then map
 * the chosen filter back to an index. The picked file is made with CreateWhenMissing, whereas
 * askHostFile delegates the choice to a chooser function installed through setHostFileChooser.
 */
#include "foundation/DataFile.h"

#include "host/dg/FileDialog.h"
#include "foundation/Directory.h"
#include "foundation/Memory.h"
#include "host/gsroot/TimeRecord.h"
#include "host/io/FileSystem.h"
#include "host/io/FileTypeManager.h"
#include "host/io/Folder.h"

#include <algorithm>
#include <map>
#include <string>

namespace orvanta {

namespace {

// Buffer size of one piece in copyFrom; a 40000-byte copy runs as 16384, 16384 and 7232 bytes.
constexpr std::int32_t copyPieceSize = 16384;

// Installed by the runtime; the foundation cannot reach the host itself.
DataFile::HostFileChooser hostFileChooser = nullptr;

// A host pointer freed when it goes out of scope.
class PointerGuard {
public:
    // The block comes from allocatePtr and is released only by the destructor; copying is deleted
    // so it is never disposed twice.
    explicit PointerGuard(std::int32_t size) : pointer(allocatePtr(size)) {}
    ~PointerGuard()
    {
        // A destructor must not let an exception escape, since destructors are noexcept by default
        // and an escaping throw would terminate the program.
        try {
            disposePtr(pointer);
        } catch (...) {
            // A block we made ourselves cannot be refused; nothing to report here.
        }
    }
    PointerGuard(const PointerGuard&) = delete;
    PointerGuard& operator=(const PointerGuard&) = delete;

    GSPtr pointer;
};

IO::File::OpenMode hostMode(std::int32_t mode)
{
    // Relies on DataFile::OpenMode using the same numbers as the host's open modes, so the value
    // is cast rather than translated.
    return static_cast<IO::File::OpenMode>(mode);
}

// Makes the file a dialog chose; null when it cannot be had, failure (when
// given) then getting the host's error, never 0.
DataFile* makeChosenFile(const IO::Location& location, std::int32_t mode, std::int32_t* failure)
{
    // CreateWhenMissing lets a save dialog return a name the user typed that does not exist yet.
    auto file = std::make_unique<DataFile>(location, mode, DataFile::CreateWhenMissing);
    if (file->exists())
        return file.release();
    if (failure != nullptr)
        *failure = file->getStatus() != IO::Ok ? file->getStatus() : IO::ErrGeneral;
    return nullptr;
}

// Runs a file dialog of a type; see askSaveFile.
DataFile* askFile(DG::FileDialog::Type type, const String& title, const std::vector<String>& descriptions,
                  std::int32_t& typeIndex, const IO::Location* folder, const std::vector<String>& extensions,
                  std::int32_t mode, std::int32_t* failure)
{
    // Reset first so that a cancelled dialog leaves failure at Ok.
    if (failure != nullptr)
        *failure = IO::Ok;
    DG::FileDialog dialog(type);
    dialog.SetTitle(title.toUniString());
    dialog.SetFolder(folder == nullptr ? IO::Location() : *folder);

    FTM::FileTypeManager manager("orvantaManager");
    std::map<std::uint32_t, std::int32_t> indexOfFilter;
    std::uint32_t wanted = 0;
    // Extra entries in the longer vector get no filter.
    const std::size_t count = std::min(descriptions.size(), extensions.size());
    for (std::size_t i = 0; i < count && !descriptions.empty(); ++i) {
        // For example, descriptions {"Text", "CSV"} and extensions {"txt", "csv"} give filters
        // shown as "Text (*.txt)" and "CSV (*.csv)".
        const FTM::FileType fileType(nullptr, extensions[i].cStr(), '\?\?\?\?', 'TEXT', 0);
        FTM::TypeID id = FTM::FileTypeManager::SearchForType(fileType);
        // A type the host does not know yet is registered with the local manager, so the dialog
        // can still filter by it.
        if (id == FTM::UnknownType)
            id = manager.AddType(fileType, FTM::RootGroup);
        const std::uint32_t filter = dialog.AddFilter(id, DG::FileDialog::DisplayExtensions);
        dialog.SetFilterText(filter, (descriptions[i] + " (*." + extensions[i] + ")").toUniString());
        // Filter ids come from the dialog, so this map is the only way back from the chosen filter
        // to an index into descriptions.
        indexOfFilter[filter] = static_cast<std::int32_t>(i);
        // When typeIndex names no entry, wanted stays 0.
        if (static_cast<std::int32_t>(i) == typeIndex)
            wanted = filter;
    }
    if (type == DG::FileDialog::Save && wanted >= descriptions.size())
        wanted = 0;
    dialog.SelectFilter(descriptions.empty() ? 0 : wanted);

    // Invoke answers false when the user cancels; failure then stays Ok and typeIndex is
    // unchanged.
    if (!dialog.Invoke())
        return nullptr;
    DataFile* chosen = makeChosenFile(dialog.GetSelectedFile(0), mode, failure);
    const auto found = indexOfFilter.find(dialog.GetSelectedFilter());
    // typeIndex is updated even when the file could not be made; an unknown filter gives 0.
    typeIndex = found == indexOfFilter.end() ? 0 : found->second;
    return chosen;
}

}  // namespace

DataFile::DataFile() = default;

DataFile::DataFile(const IO::Location& location, std::int32_t mode, std::int32_t onNotFound) : mode(mode)
{
    // status is the host's answer for this location; a missing file with FailWhenMissing leaves a
    // host object that does not exist.
    makeHostFile(location, onNotFound);
}

DataFile::DataFile(const String& path, std::int32_t mode, std::int32_t onNotFound)
    : DataFile(IO::Location(path.cStr()), mode, onNotFound)
{
}

DataFile::DataFile(const Directory& directory, const String& name, std::int32_t mode, std::int32_t onNotFound)
    : mode(mode)
{
    const IO::Folder* folder = directory.getFolder();
    // Without a folder a host file is still made on the empty location, so hostFile is set and
    // status carries the host's answer.
    if (folder == nullptr) {
        makeHostFile(IO::Location(), onNotFound);
        return;
    }
    hostFile =
        std::make_unique<IO::File>(*folder, std::string(name.cStr()), static_cast<IO::File::OnNotFound>(onNotFound));
    status = hostFile->GetStatus();
}

DataFile::DataFile(const IO::File& file, std::int32_t mode) : mode(mode)
{
    // FailWhenMissing means wrapping a host file never creates anything on disk.
    makeHostFile(file.GetLocation(), FailWhenMissing);
}

DataFile::DataFile(const DataFile& other) : File(other), mode(other.mode)
{
    // A fresh host object is built on the same location; the other's open state and position are
    // not shared.
    if (other.hostFile != nullptr)
        makeHostFile(other.hostFile->GetLocation(), FailWhenMissing);
}

DataFile& DataFile::operator=(const DataFile& other)
{
    // Without this check, close and reset would drop other's host file before its location is
    // read.
    if (this == &other)
        return *this;
    File::operator=(other);
    close();
    hostFile.reset();
    mode = other.mode;
    if (other.hostFile != nullptr)
        makeHostFile(other.hostFile->GetLocation(), FailWhenMissing);
    return *this;
}

DataFile::~DataFile()
{
    // Closes explicitly before the unique_ptr destroys the host object.
    close();
}

void DataFile::makeHostFile(const IO::Location& location, std::int32_t onNotFound)
{
    hostFile = std::make_unique<IO::File>(location, static_cast<IO::File::OnNotFound>(onNotFound));
    status = hostFile->GetStatus();
}

DataFile* DataFile::clone() const
{
    return new DataFile(*this);
}

bool DataFile::exists() const
{
    // A file that failed to open but still reports Ok from the host counts as existing.
    return hostFile != nullptr && (hostFile->IsOpen() || hostFile->GetStatus() == IO::Ok);
}

bool DataFile::isFolder() const
{
    return false;
}

IO::Location DataFile::getLocation() const
{
    return hostFile == nullptr ? IO::Location() : hostFile->GetLocation();
}

DateTime DataFile::getModificationTime() const
{
    DateTime result;
    IO::FileTime time = 0;
    GSTimeRecord record;
    // Any failure, whether from the host or from the conversion to local time, leaves the
    // default-constructed DateTime.
    if (hostFile != nullptr && hostFile->GetModificationTime(&time) == IO::Ok &&
        TIGetTimeRecord(time, &record, TI_LOCAL_TIME) == TI_NO_ERROR)
        result = DateTime(record);
    return result;
}

void DataFile::setLocation(const IO::Location& location)
{
    // The old host object is replaced, so it is closed first.
    close();
    makeHostFile(location, FailWhenMissing);
}

bool DataFile::open(std::int32_t newMode)
{
    if (hostFile == nullptr)
        return false;
    std::uint64_t position = 0;
    // When the file is already open in another mode, the position is saved before Close because
    // Close discards it.
    if (hostFile->IsOpen()) {
        if (hostFile->GetOpenMode() == newMode)
            return true;
        hostFile->GetPosition(&position);
        hostFile->Close();
    }
    // On failure the mode stays as before and the file is left closed.
    status = hostFile->Open(hostMode(newMode), IO::FileSystem::Fail);
    if (status != IO::Ok)
        return false;
    mode = newMode;
    // For example, reading at byte 120 and then calling open(3) reopens the file and skips 120
    // bytes forward from the start.
    if (position > 0)
        hostFile->Skip(position);
    return true;
}

bool DataFile::ensureOpen()
{
    // Uses the stored mode, so a file closed after open(1) reopens in mode 1.
    return open(mode);
}

bool DataFile::close()
{
    if (hostFile != nullptr && hostFile->IsOpen())
        hostFile->Close();
    return true;
}

bool DataFile::isOpen() const
{
    return hostFile != nullptr && hostFile->IsOpen();
}

std::int64_t DataFile::getPosition()
{
    if (!ensureOpen())
        return 0;
    std::uint64_t position = 0;
    status = hostFile->GetPosition(&position);
    return status == IO::Ok ? static_cast<std::int64_t>(position) : 0;
}

std::int32_t DataFile::getSize()
{
    if (!ensureOpen())
        return 0;
    std::uint64_t length = 0;
    status = hostFile->GetDataLength(&length);
    if (status != IO::Ok)
        return 0;
    // Clamped to the 32-bit range; a 5 GiB file reports 2147483647.
    return static_cast<std::int32_t>(std::min<std::uint64_t>(length, INT32_MAX));
}

bool DataFile::read(GSPtr pointer, std::int32_t& count)
{
    if (!ensureOpen())
        return false;
    // The size comes from the memory manager, so this shortcut holds only for host pointers.
    if (count == 0)
        count = getPtrSize(pointer);
    if (count <= 0) {
        count = 0;
        return true;
    }
    std::uint64_t got = 0;
    status = hostFile->ReadBin(pointer, static_cast<std::uint64_t>(count), &got);
    // count is set even when the host reports an error, so a partial read is still visible.
    count = static_cast<std::int32_t>(got);
    return status == IO::Ok;
}

bool DataFile::readText(String& text, std::int32_t& count)
{
    if (!ensureOpen())
        return false;
    if (count <= 0) {
        count = 0;
        text.resize(0);
        return true;
    }
    // The text is first sized to the request, then shrunk to what arrived; asking 100 bytes with
    // 40 left gives a 40-byte text.
    text.resize(count);
    std::uint64_t got = 0;
    status = hostFile->ReadBin(text[0], static_cast<std::uint64_t>(count), &got);
    count = static_cast<std::int32_t>(got);
    text.resize(count);
    return status == IO::Ok;
}

std::int32_t DataFile::skip(std::int32_t count)
{
    if (!ensureOpen() || count <= 0)
        return 0;
    std::uint64_t skipped = 0;
    status = hostFile->Skip(static_cast<std::uint64_t>(count), &skipped);
    // The answer can be smaller than count near the end of the file, and an error is only visible
    // in status.
    return static_cast<std::int32_t>(skipped);
}

Directory* DataFile::getParent()
{
    if (!ensureOpen())
        return nullptr;
    const String path = getPath();
    // The directory path keeps the trailing separator; "/a/b/c.txt" gives "/a/b/".
    const std::int32_t last = path.findLast(String(1, getSeparator()));
    if (last < 0)
        return nullptr;
    return new Directory(path.substring(0, last + 1), Directory::FailWhenMissing);
}

bool DataFile::setPosition(std::int32_t position)
{
    if (!ensureOpen())
        return false;
    // Negative positions are refused without calling the host.
    status = position < 0 ? IO::ErrBadPosition : hostFile->SetPosition(static_cast<std::uint64_t>(position));
    return status == IO::Ok;
}

bool DataFile::setSize(std::int32_t length)
{
    if (!ensureOpen())
        return false;
    // Negative lengths are refused without calling the host.
    status = length < 0 ? IO::ErrBadParameter : hostFile->SetDataLength(static_cast<std::uint64_t>(length));
    return status == IO::Ok;
}

bool DataFile::copyFrom(DataFile& other)
{
    if (!ensureOpen())
        return false;
    const std::int32_t size = other.getSize();
    if (other.getStatus() != IO::Ok)
        return false;
    // Only the bytes from other's current position to its end are copied, and this amount is fixed
    // before copying starts.
    std::int64_t left = size - other.getPosition();
    if (other.getStatus() != IO::Ok)
        return false;
    PointerGuard buffer(copyPieceSize);
    while (left > 0) {
        std::int32_t count = static_cast<std::int32_t>(std::min<std::int64_t>(left, copyPieceSize));
        // A read of 0 bytes means other ended early; stopping avoids an endless loop, and bytes
        // already written stay in this file.
        if (!other.read(buffer.pointer, count) || count == 0)
            return false;
        if (!write(buffer.pointer, count))
            return false;
        left -= count;
    }
    return true;
}

bool DataFile::write(const void* bytes, std::int32_t count)
{
    if (!ensureOpen())
        return false;
    // The file is still opened first, so a zero-length write fails when the file cannot open.
    if (count <= 0)
        return true;
    status = hostFile->WriteBin(static_cast<const char*>(bytes), static_cast<std::uint64_t>(count));
    return status == IO::Ok;
}

bool DataFile::writePointer(GSConstPtr pointer)
{
    // The length is the pointer's host size; any other kind of pointer has no such size.
    return write(pointer, getPtrSize(pointer));
}

bool DataFile::writeText(const String& text)
{
    // An empty text only opens the file, so the answer reports whether opening worked.
    if (text.isEmpty())
        return ensureOpen();
    return write(text.cStr(), text.getByteCount());
}

bool DataFile::remove()
{
    // Closing first ensures no handle of this object stays open on the file being deleted.
    close();
    status = IO::FileSystem::Delete(getLocation(), IO::FileSystem::Safe, IO::FileSystem::Fail);
    return status == IO::Ok;
}

std::int32_t DataFile::flush()
{
    if (hostFile == nullptr)
        return 0;
    // When opening fails, the status from that attempt is returned.
    if (!ensureOpen())
        return status;
    status = hostFile->Flush();
    return status;
}

std::int32_t DataFile::detectEncoding(bool skipMark)
{
    // Files shorter than 3 bytes cannot hold any mark, so the position is not touched.
    if (getSize() < 3)
        return UTF8;
    const std::int64_t position = getPosition();
    unsigned char bytes[4] = {};
    std::uint64_t got = 0;
    if (!setPosition(0))
        return UTF8;
    // Reads up to 4 bytes from the start; a 3-byte file leaves bytes[3] at 0, and the got check
    // keeps that from looking like a UTF-32 mark.
    status = hostFile->ReadBin(reinterpret_cast<char*>(bytes), sizeof bytes, &got);
    std::int32_t encoding = UTF8;
    std::int32_t markLength = 0;
    if (status == IO::Ok) {
        // UTF-32 is tested before UTF-16 because the little-endian UTF-32 mark FF FE 00 00 also
        // begins with the UTF-16 mark FF FE.
        if (got >= 4 && ((bytes[0] == 0xFF && bytes[1] == 0xFE && bytes[2] == 0 && bytes[3] == 0) ||
                         (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0xFE && bytes[3] == 0xFF))) {
            encoding = UTF32;
            markLength = 4;
        } else if ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)) {
            encoding = UTF16;
            markLength = 2;
        } else if (bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
            // A UTF-8 mark changes only the mark length, since UTF8 is already the default answer.
            markLength = 3;
        }
    }
    // For example, at position 0 with a UTF-8 mark and skipMark set, the position becomes 3; at
    // position 10 it stays 10.
    const bool insideMark = skipMark && position < markLength;
    setPosition(static_cast<std::int32_t>(insideMark ? markLength : position));
    return encoding;
}

bool DataFile::writeByteOrderMark(std::int32_t encoding)
{
    static const unsigned char utf8Mark[] = {0xEF, 0xBB, 0xBF};
    static const unsigned char utf16Mark[] = {0xFF, 0xFE};
    static const unsigned char utf32Mark[] = {0xFF, 0xFE, 0x00, 0x00};
    const unsigned char* mark = nullptr;
    std::int32_t length = 0;
    switch (encoding) {
    case UTF8:
        mark = utf8Mark;
        length = 3;
        break;
    case UTF16:
        mark = utf16Mark;
        length = 2;
        break;
    case UTF32:
        mark = utf32Mark;
        length = 4;
        break;
    default:
        return true;
    }
    const std::int64_t position = getPosition();
    // The mark overwrites the first bytes of the file rather than being inserted before them.
    if (!setPosition(0) || !write(mark, length))
        return false;
    // From 0 the write already leaves the position at length; from 10, a UTF-16 mark moves it to
    // 12.
    return position == 0 || setPosition(static_cast<std::int32_t>(position + length));
}

DataFile* DataFile::openExisting(const IO::Location& location, std::int32_t mode)
{
    // A missing file is made, so null means the host could neither find nor make it.
    auto file = std::make_unique<DataFile>(location, mode, CreateWhenMissing);
    return file->exists() ? file.release() : nullptr;
}

DataFile* DataFile::askSaveFile(const String& title, const std::vector<String>& descriptions, std::int32_t& typeIndex,
                                const IO::Location* folder, const std::vector<String>& extensions, std::int32_t mode,
                                std::int32_t* failure)
{
    return askFile(DG::FileDialog::Save, title, descriptions, typeIndex, folder, extensions, mode, failure);
}

DataFile* DataFile::askOpenFile(const String& title, const std::vector<String>& descriptions, std::int32_t& typeIndex,
                                const IO::Location* folder, const std::vector<String>& extensions, std::int32_t mode,
                                std::int32_t* failure)
{
    return askFile(DG::FileDialog::OpenFile, title, descriptions, typeIndex, folder, extensions, mode, failure);
}

DataFile* DataFile::askSaveFile(const String& title, const String& description, const IO::Location* folder,
                                const String& extension, std::uint32_t, std::int32_t mode, const String&,
                                std::int32_t* failure)
{
    // The chosen filter index is discarded; fileType and defaultName are ignored.
    std::int32_t typeIndex = 0;
    return askSaveFile(title, std::vector<String>{description}, typeIndex, folder, std::vector<String>{extension}, mode,
                       failure);
}

DataFile* DataFile::askOpenFile(const String& title, const String& description, const IO::Location* folder,
                                const String& extension, std::uint32_t, std::int32_t mode, const String&,
                                std::int32_t* failure)
{
    std::int32_t typeIndex = 0;
    return askOpenFile(title, std::vector<String>{description}, typeIndex, folder, std::vector<String>{extension}, mode,
                       failure);
}

DataFile* DataFile::askHostFile(const IO::Location* location, bool forSaving, std::int32_t mode)
{
    IO::Location chosen = (location != nullptr) ? *location : IO::Location();
    // The chooser receives the starting location and overwrites it with the choice; without an
    // installed chooser the answer is null.
    if (hostFileChooser == nullptr || !hostFileChooser(chosen, forSaving))
        return nullptr;
    return openExisting(chosen, mode);
}

void DataFile::setHostFileChooser(HostFileChooser chooser)
{
    // Passing null removes the chooser.
    hostFileChooser = chooser;
}

}  // namespace orvanta
