#pragma once

// The host's file-system services: renaming and deleting entries, the host's
// special folders and the modification times of entries.
//
// Special folders live under one root folder that the caller names, by the
// environment variable ORVANTA_HOST_ROOT or by SetHostRoot; without a root
// every special location fails, so nothing lands in a real home folder.

#include "host/io/ErrorCodes.h"
#include "host/io/Location.h"

#include <cstdint>
#include <string>

namespace IO {

class Name;

/// Seconds since 1970-01-01 UTC, the host's file time.
using FileTime = std::int64_t;

class FileSystem {
public:
    /// Special locations of the host (numbers as the host gives them).
    enum SpecLocId : std::int32_t {
        ApplicationFolder = 4,
        UserPreferences = 5,
        TemporaryFolder = 6,
        UserDocuments = 9,
        ApplicationSupport = 12,
        UserReports = 13,
        SharedPreferences = 14,
        UserDesktop = 17
    };
    /// How a deletion treats data (1: move nothing aside, delete for good).
    enum DataSafety : std::int32_t { Unsafe = 0, Safe = 1 };
    /// How an access-denied entry is treated (2: fail without asking).
    enum AccessDeniedTreatment : std::int32_t { Ask = 0, Retry = 1, Fail = 2 };

    /// Renames the entry at location to a new local name in the same folder.
    /// ErrBadName for an unusable name, ErrAlreadyExists when the name is taken.
    static ErrCode Rename(const Location& location, const Name& newName, AccessDeniedTreatment treatment = Fail);
    /// The same with a UTF-8 name.
    static ErrCode Rename(const Location& location, const std::string& newName, AccessDeniedTreatment treatment = Fail);
    /// Deletes the file or the folder with everything in it.
    static ErrCode Delete(const Location& location, DataSafety safety = Safe, AccessDeniedTreatment treatment = Fail);
    /// Gives the location of a special folder, creating the folder under the
    /// host root when missing. ErrNoRoot without a root, ErrBadParameter for
    /// an unknown number.
    static ErrCode GetSpecialLocation(std::int32_t id, Location* location);
    /// Gives the modification time of a file or folder.
    static ErrCode GetModificationTime(const Location& location, FileTime* time);
    /// Answers whether something exists at the location.
    static bool Exists(const Location& location);
    /// Answers whether a folder exists at the location.
    static bool IsFolder(const Location& location);
    /// Answers whether the entry at location is locked: nobody may write it
    /// (no write permission bit is set). The host changes no locked file and
    /// adds, renames or deletes nothing in a locked folder, whoever runs it.
    static bool IsLocked(const Location& location);
    /// Answers whether the folder holding the entry at location is locked.
    static bool IsParentLocked(const Location& location);

    /// Sets the root of the special folders; an empty text goes back to
    /// ORVANTA_HOST_ROOT.
    static void SetHostRoot(const std::string& path);
    /// Answers the root of the special folders; empty when none is set.
    static std::string GetHostRoot();
    /// Answers the folder name under the root of a special location (empty
    /// for an unknown number).
    static std::string GetSpecialFolderName(std::int32_t id);
};

}  // namespace IO
