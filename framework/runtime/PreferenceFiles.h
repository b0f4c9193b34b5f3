#pragma once

// Reading and writing a package store as a preference file, any document
// that replaces a file the user keeps, and the add-on's module data in the
// open project. None ever leaves a user's saved file half-written or
// half-read.

#include "foundation/String.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvanta {

class Directory;
class MemoryBlock;
class PackageStore;
class XMLShipping;

/// What reading a preference file or module-data block came to.
enum class PreferenceRead { Absent, Read, Failed };

/// What a session last saw of its preference file: whether there was one,
/// and its bytes. A save compares the file with it to tell whether another
/// session (another host process) saved the file in between.
struct PreferenceFileState {
    bool present = false;
    std::string bytes;

    bool operator==(const PreferenceFileState& other) const = default;
};

/// What saving a preference file came to: Written, the file holds the store;
/// Changed, another session saved (or removed) the file since it was seen,
/// and what that session left stays as it is; Failed, nothing was saved and
/// the file is whole as it was.
enum class PreferenceWrite { Written, Changed, Failed };

/// The steps of writePreferenceFile between which another session may act:
/// the temporary file written; the file found as seen; the file stepped
/// aside, before it is compared again there; the new file in its place.
enum class PreferenceSaveStep { TemporaryWritten, Compared, SteppedAside, Placed };

/// Answers name in lower case, blanks (space, tab, CR, LF) removed at both
/// ends and each inner one replaced by "_".
String makeFileSafeName(const String& name);

/// Reads the file name in folder into store (when it is missing, the file
/// that an interrupted save stepped aside takes its name first, the latest
/// when there are several), and sets seen to the bytes read (not present
/// when there is no file). Absent when there is no such file; Failed when
/// the reader failed (store may then hold a partial read and must not be
/// applied).
PreferenceRead readPreferenceFile(const Directory& folder, const String& name, PackageStore& store,
                                  PreferenceFileState& seen);

/// Writes store as writeDocumentFile does, but puts it in the place of name
/// only while that is still the file seen (or, when none was seen, while
/// there is none); seen then becomes the file written. The save makes and
/// deletes only files of its own (its temporary file, the old file it
/// stepped aside), and the ".old" file that a save of an earlier version
/// left beside name.
PreferenceWrite writePreferenceFile(const Directory& folder, const String& name, PackageStore& store,
                                    PreferenceFileState& seen);

/// Installs a function that writePreferenceFile calls at each of its steps,
/// so that a test can let another session act there; none calls nothing.
void setPreferenceSaveHook(std::function<void(PreferenceSaveStep)> hook);

/// Writes root as a document (declaration, indentation, line breaks,
/// prefixes) into a temporary file beside name and, only when the writer,
/// the stream and the flush all succeeded, puts it in the place of name.
/// Answers false when anything failed; the old file is then left whole. An
/// existing file that cannot be opened for writing (locked) is never
/// replaced. No temporary file stays, and no other file in folder is touched.
bool writeDocumentFile(const Directory& folder, const String& name, XMLShipping& root);

/// Writes root as writeDocumentFile does, but only as a new file: Changed
/// when a file of that name is there, or another writer (another session)
/// made one meanwhile, which then stays as it is; Failed when the write
/// failed. Its temporary file is made under a name of its own.
PreferenceWrite writeNewDocumentFile(const Directory& folder, const String& name, XMLShipping& root);

/// Sets text to root written as writeDocumentFile writes it; answers
/// whether the writer succeeded.
bool writeDocumentText(XMLShipping& root, String& text);

/// Answers stem + "-" + the local time as file text + extension, with
/// "-2", "-3"... after the time when a file in folder bears that name;
/// empty when none of the first thousand is free.
String unusedDatedName(const Directory& folder, const String& stem, const String& extension);

/// Deletes the file name in folder, with a previous file that an interrupted
/// save may have left aside; answers whether neither is left.
bool removePreferenceFile(const Directory& folder, const String& name);

/// Reads the add-on's module data (empty name) into block with its data
/// version and platform kind (1 for the sign 0x4D4D, else 2); an empty block
/// when the host has none. Answers whether the host gave data.
bool readModuleData(MemoryBlock& block, std::int32_t& version, std::int32_t& platform);

/// Writes store's packages as the add-on's module data (empty name, data
/// version 1, platform sign 0x5757); an empty store writes nothing. Answers
/// false when the packages did not write or the host refused them.
bool writeModuleData(const PackageStore& store);

}  // namespace orvanta
