#pragma once

// A file with contents over the host's file object. It opens itself on demand
// in its own mode, reads and writes bytes and texts, moves its position,
// detects and writes byte-order marks, and offers the host's file dialogs.
// File errors never throw: they are kept in the status and the operation
// answers false, 0 or none. Only memory exhaustion throws ("bad_alloc").

#include "foundation/File.h"
#include "host/gsroot/MemoryManager.h"
#include "host/io/File.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class Directory;

class DataFile : public File {
public:
    /// Host open modes: 0 read, 1 write, 2 append, 3 read and write.
    enum OpenMode : std::int32_t { ReadMode = 0, WriteMode = 1, AppendMode = 2, ReadWriteMode = 3 };
    /// What a constructor does when the file is missing. CreateNew makes it
    /// only when nothing bears the name (else the status is the host's
    /// "already exists" and the file does not exist for this object), so a
    /// file made so is the caller's alone.
    enum OnNotFound : std::int32_t { FailWhenMissing = 0, CreateWhenMissing = 1, CreateNew = 2 };
    /// Host text encodings of byte-order marks.
    enum Encoding : std::int32_t { UTF8 = 99, UTF16 = 100, UTF32 = 101 };

    /// An empty DataFile (no host file), mode 3.
    DataFile();
    /// The file at a location, opening in mode; with onNotFound 1 a missing
    /// file is made empty. The host's result is the status.
    explicit DataFile(const IO::Location& location, std::int32_t mode = ReadWriteMode,
                      std::int32_t onNotFound = FailWhenMissing);
    /// The same from a path text.
    explicit DataFile(const String& path, std::int32_t mode = ReadWriteMode, std::int32_t onNotFound = FailWhenMissing);
    /// The file of a name in a Directory's folder.
    DataFile(const Directory& directory, const String& name, std::int32_t mode = ReadWriteMode,
             std::int32_t onNotFound = FailWhenMissing);
    /// A new host file on the location of a host file (never made).
    DataFile(const IO::File& hostFile, std::int32_t mode);
    /// The same mode and a new host file on the other's location (never made);
    /// none from an empty DataFile.
    DataFile(const DataFile& other);
    /// As the copy constructor, closing and dropping the own host file first.
    DataFile& operator=(const DataFile& other);
    /// Closes the file when it is open.
    ~DataFile() override;

    /// A copy made with the copy constructor, owned by the caller.
    DataFile* clone() const override;
    /// Answers whether a host file exists and is open or was made without error.
    bool exists() const override;
    /// Answers false.
    bool isFolder() const override;
    /// Answers the host file's location; the empty location without one.
    IO::Location getLocation() const override;
    /// Answers the modification time; the empty DateTime when it cannot be had.
    DateTime getModificationTime() const override;
    /// Re-points to the file at location (never made), closing the old one.
    void setLocation(const IO::Location& location) override;

    /// Opens in mode. An open file in the same mode answers true at once; in
    /// another mode it is reopened at the same position. Answers false
    /// without a host file or when the host refuses (status).
    virtual bool open(std::int32_t mode);
    /// Closes the host file when it is open; answers true.
    virtual bool close();
    /// Answers whether a host file exists and is open.
    virtual bool isOpen() const;
    /// Answers the byte position (0 on error).
    virtual std::int64_t getPosition();
    /// Answers the length in bytes (0 on error).
    virtual std::int32_t getSize();
    /// Reads count bytes into a host pointer from the memory manager; count 0
    /// means the pointer's host size (0: nothing read, true). count becomes
    /// the bytes read. Answers whether the host reported no error.
    virtual bool read(GSPtr pointer, std::int32_t& count);
    /// Sets text to count bytes read from the file (not checked as UTF-8);
    /// count becomes the bytes read.
    virtual bool readText(String& text, std::int32_t& count);
    /// Moves forward by up to count bytes; answers how many.
    virtual std::int32_t skip(std::int32_t count);
    /// A new Directory (owned by the caller) for the folder holding the file;
    /// null when the path has no separator.
    virtual Directory* getParent();
    /// Moves to a byte position; answers whether the host did.
    virtual bool setPosition(std::int32_t position);
    /// Cuts or extends the file to length bytes; answers whether the host did.
    virtual bool setSize(std::int32_t length);
    /// Copies the rest of other from its position to this file's position in
    /// pieces of 16384 bytes; false at the first failed read or write.
    virtual bool copyFrom(DataFile& other);
    /// Writes count bytes; a count of 0 or less writes nothing and answers
    /// true (the bytes are never measured: they need not be a host pointer).
    virtual bool write(const void* bytes, std::int32_t count);
    /// Writes the UTF-8 bytes of text (no NUL); an empty text writes nothing
    /// and answers true.
    virtual bool writeText(const String& text);
    /// Closes and deletes the file; answers whether the host did.
    virtual bool remove();
    /// Hands held output to the system (opening the file first); answers
    /// the host's result, 0 without a host file.
    virtual std::int32_t flush();

    /// Writes a whole host pointer made by the memory manager (its host
    /// size); a null or empty pointer writes nothing and answers true.
    bool writePointer(GSConstPtr pointer);
    /// Answers the encoding of the byte-order mark at the start of the file
    /// (99 UTF-8 also without a mark, 100 UTF-16, 101 UTF-32) and keeps the
    /// position; with skip set, a position inside the mark moves past it.
    std::int32_t detectEncoding(bool skip);
    /// Writes the mark of an encoding (99, 100, 101; others nothing) over the
    /// first bytes of the file; the position ends mark-length bytes further
    /// than it was. Answers whether it was written (true for no mark).
    bool writeByteOrderMark(std::int32_t encoding);

    /// A new DataFile (owned by the caller) on location in mode, made when
    /// missing; null when it does not exist afterwards.
    static DataFile* openExisting(const IO::Location& location, std::int32_t mode);
    /// Asks the host for a file with its own dialog, starting at location
    /// when given; forSaving lets the user name a new file, else only an
    /// existing one can be picked. Answers the chosen file opened in mode
    /// (made when missing, owned by the caller), or null when the request
    /// fails or the user cancels.
    static DataFile* askHostFile(const IO::Location* location, bool forSaving, std::int32_t mode);
    /// The runtime's way of asking the host for a file: chosen holds the
    /// starting place and gets the file; answers whether the user chose one.
    using HostFileChooser = bool (*)(IO::Location& chosen, bool forSaving);
    /// Installs the chooser askHostFile uses (the runtime installs the
    /// host's); without one askHostFile answers null.
    static void setHostFileChooser(HostFileChooser chooser);
    /// The host's save dialog with one filter per description and extension
    /// (description i shown as "description (*.extension)"). typeIndex selects
    /// the filter first and gets the chosen one. Answers the chosen file,
    /// made when missing, owned by the caller; null when the user cancels or
    /// the chosen file cannot be made or opened. failure, when given, gets
    /// the host's error in the latter case and 0 otherwise, so that a caller
    /// can tell a file it could not have from a cancelled dialog.
    static DataFile* askSaveFile(const String& title, const std::vector<String>& descriptions, std::int32_t& typeIndex,
                                 const IO::Location* folder, const std::vector<String>& extensions,
                                 std::int32_t mode = ReadWriteMode, std::int32_t* failure = nullptr);
    /// The host's open dialog; otherwise as askSaveFile.
    static DataFile* askOpenFile(const String& title, const std::vector<String>& descriptions, std::int32_t& typeIndex,
                                 const IO::Location* folder, const std::vector<String>& extensions,
                                 std::int32_t mode = ReadWriteMode, std::int32_t* failure = nullptr);
    /// The save dialog with one type; fileType and defaultName are not used.
    static DataFile* askSaveFile(const String& title, const String& description, const IO::Location* folder,
                                 const String& extension, std::uint32_t fileType = 'TEXT',
                                 std::int32_t mode = ReadWriteMode, const String& defaultName = String(),
                                 std::int32_t* failure = nullptr);
    /// The open dialog with one type; fileType and defaultName are not used.
    static DataFile* askOpenFile(const String& title, const String& description, const IO::Location* folder,
                                 const String& extension, std::uint32_t fileType = 'TEXT',
                                 std::int32_t mode = ReadWriteMode, const String& defaultName = String(),
                                 std::int32_t* failure = nullptr);

private:
    bool ensureOpen();
    void makeHostFile(const IO::Location& location, std::int32_t onNotFound);

    std::unique_ptr<IO::File> hostFile;
    std::int32_t mode = ReadWriteMode;
};

}  // namespace orvanta
