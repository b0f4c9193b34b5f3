#pragma once

// Locks a file or folder for one test: its write permissions are taken away
// and given back when the object goes, so that the test's folders can still
// be removed whoever runs it. The stand-in host refuses to change what is
// locked even for a privileged user, as the host does for an ordinary one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class LockedEntry {
public:
    explicit LockedEntry(const std::string& path) : path(path)
    {
        std::error_code error;
        mode = std::filesystem::status(path, error).permissions();
        if (error)
            ADD_FAILURE() << "cannot lock " << path << ": " << error.message();
        else
            std::filesystem::permissions(path,
                                         std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove, error);
    }
    ~LockedEntry()
    {
        std::error_code error;
        std::filesystem::permissions(path, mode, std::filesystem::perm_options::replace, error);
    }
    LockedEntry(const LockedEntry&) = delete;
    LockedEntry& operator=(const LockedEntry&) = delete;

    /// Answers the mode the entry had before it was locked.
    std::filesystem::perms before() const { return mode; }

private:
    std::string path;
    std::filesystem::perms mode = std::filesystem::perms::unknown;
};
