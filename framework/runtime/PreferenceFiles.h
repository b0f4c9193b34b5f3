#pragma once

// Reading and writing a package store as a preference file, any document
// that replaces a file the user keeps, and the add-on's module data in the
// open project. None ever leaves a user's saved file half-written or
// half-read.

#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

class Directory;
class MemoryBlock;
class PackageStore;
class XMLShipping;

/// What reading a preference file or module-data block came to.
enum class PreferenceRead { Absent, Read, Failed };

/// Answers name in lower case, blanks (space, tab, CR, LF) removed at both
/// ends and each inner one replaced by "_".
String makeFileSafeName(const String& name);

/// Reads the file name in folder into store (the previous file that an
/// interrupted save left aside, when only that one is there). Absent when
/// there is no such file; Failed when the reader failed (store may then hold a partial read
/// and must not be applied).
PreferenceRead readPreferenceFile(const Directory& folder, const String& name, PackageStore& store);

/// Writes store as writeDocumentFile does, removing first what an
/// interrupted save of name left in folder.
bool writePreferenceFile(const Directory& folder, const String& name, PackageStore& store);

/// Writes root as a document (declaration, indentation, line breaks,
/// prefixes) into a temporary file beside name and, only when the writer,
/// the stream and the flush all succeeded, puts it in the place of name.
/// Answers false when anything failed; the old file is then left whole. An
/// existing file that cannot be opened for writing (locked) is never
/// replaced. No temporary file stays, and no other file in folder is touched.
bool writeDocumentFile(const Directory& folder, const String& name, XMLShipping& root);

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
