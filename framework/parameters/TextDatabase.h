#pragma once

// A table of delimited text lines: records of fields, read from a file or
// from host memory and written back as text ("\r\n" after every line). A
// field cannot hold a delimiter or a line end: there is no quoting. Reading
// goes through a buffer of 16384 bytes, so a source of any size costs only
// the records it gives; a line longer than that grows the buffer until it
// ends, and a chunk never ends inside a UTF-8 character.

#include "foundation/Containers.h"
#include "foundation/String.h"
#include "host/gsroot/MemoryManager.h"
#include "parameters/TextRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace orvanta {

class DataFile;

/// Records of delimited text with an optional header record.
class TextDatabase {
public:
    /// The reading buffer's size in bytes.
    static constexpr std::int32_t BufferSize = 16384;

    /// A database taking header (may be null) as its header; new records
    /// reserve room for the header's field count.
    explicit TextDatabase(TextRecord* header = nullptr);
    /// A copy of every record and of the header, with the same field capacity.
    TextDatabase(const TextDatabase& other);
    TextDatabase& operator=(const TextDatabase& other) = delete;
    virtual ~TextDatabase();

    /// Appends the records of length bytes at pointer (0: the host pointer's
    /// whole size). Lines end at any run of the characters of lineEnds; an
    /// empty delimiter means "\t" when the buffer holds a tab, else ",".
    /// With header set the first record afterwards becomes the header.
    /// Answers true.
    virtual bool readFromPointer(GSConstPtr pointer, bool header, std::int32_t length, const String& delimiter,
                                 const String& lineEnds);
    /// Appends the records of the whole file as readFromPointer does; false
    /// when it does not open or a read fails (the records read so far stay).
    virtual bool readFromFile(DataFile& file, bool header, const String& delimiter, const String& lineEnds);
    /// Puts the header's line into a new handle that replaces the one in
    /// handle (which is disposed), then appends every record's line; without
    /// a header the lines are appended to the handle given. Answers true.
    virtual bool writeToHandle(GSHandle& handle, const String& delimiter) const;
    /// Appends the header's line and every record's line to text. Answers true.
    virtual bool writeToString(String& text, const String& delimiter) const;
    /// Writes the header's line and every record's line into file, stopping
    /// at the first failed write; false when it does not open or a write fails.
    virtual bool writeToFile(DataFile& file, const String& delimiter) const;
    /// Answers the index of the first header field equal to name (exactly
    /// with matchCase, else compared lower-cased); -1 without a header or
    /// such a field.
    virtual std::int32_t findField(const String& name, bool matchCase) const;
    /// Answers the header record, or null.
    virtual const TextRecord* getHeader() const;
    /// Answers the header's number of fields (0 without header).
    virtual std::size_t getFieldCount() const;
    /// A new empty record with room for the field capacity, owned by the caller.
    virtual TextRecord* newRecord() const;
    /// Sets the room new records reserve.
    virtual void setFieldCapacity(std::size_t count);
    /// Deletes the header and takes record (may be null) in its place.
    virtual void setHeader(TextRecord* record);

    /// Splits line (the delimiter appended first, so its last field counts)
    /// into a new record, appended when it has fields.
    void appendLine(const String& line, const String& delimiter);
    /// Takes record (not null) and appends it.
    void appendRecord(TextRecord* record);
    /// Answers the records in order.
    const List<TextRecord>& getRecords() const { return records; }
    /// Answers the number of records.
    std::size_t getRecordCount() const { return records.size(); }
    /// Answers the record at position, or null past the end.
    const TextRecord* getRecord(std::size_t position) const;

private:
    /// Fills into with the next count bytes of the source; false on failure.
    using ChunkReader = std::function<bool(char* into, std::int32_t count)>;

    bool readChunks(std::int64_t total, const ChunkReader& next, bool header, const String& delimiter,
                    const String& lineEnds);
    std::size_t parseLines(const std::string& buffer, std::size_t length, const String& delimiter,
                           const String& lineEnds);

    List<TextRecord> records;
    std::unique_ptr<TextRecord> header;
    std::size_t fieldCapacity = 0;
};

}  // namespace orvanta
