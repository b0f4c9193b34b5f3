#pragma once

// Library folders laid out on disk for the stand-in host: folders and part
// files under a root folder, each part file a loaded part of the host's
// table (same document name, its file as location), and the host's list of
// loaded libraries with its embedded one. generate() makes a library of any
// size for measurements.

#include "standin/LibraryStore.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace librarytest {

class LibraryFolders {
public:
    /// Folders under root (which must exist) whose parts go to store.
    LibraryFolders(API::LibraryStore& store, std::string root) : store(store), root(std::move(root)) {}

    /// Makes a folder (a path relative to the root) and answers its full path.
    std::string folder(const std::string& path) const
    {
        std::filesystem::create_directories(full(path));
        return full(path);
    }
    /// Writes a part file at path (its folders made) and adds the loaded part
    /// of the file's name without extension, of kind, with flag as the byte at
    /// offset 1035 of its host record and preview (when not empty) as its
    /// preview section; answers the part's index.
    std::int32_t part(const std::string& path, std::uint8_t flag = 1, std::int32_t kind = API::LibObjectKind,
                      const std::string& preview = std::string()) const
    {
        const std::filesystem::path file(full(path));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "part";
        API::StoredPart part;
        part.kind = kind;
        part.documentName = file.stem().string();
        part.fileName = file.filename().string();
        part.location = file.string();
        part.flag4 = flag;
        if (!preview.empty())
            part.sections['GIFF'] = preview;
        return store.addPart(part);
    }
    /// Writes a file that is no loaded part.
    void strayFile(const std::string& path) const
    {
        const std::filesystem::path file(full(path));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "not a part";
    }
    /// Makes the host's loaded libraries the folders (paths relative to the
    /// root), embedded (-1: none) being the embedded library.
    void load(const std::vector<std::string>& folders, std::int32_t embedded) const
    {
        store.getLibraries().clear();
        for (const std::string& path : folders)
            store.getLibraries().push_back(API::StoredLibrary{full(path), std::string()});
        store.setEmbeddedIndex(embedded);
    }
    /// Makes a library folder of count parts, partsPerFolder to a folder,
    /// the folders nested two deep ("Group 01/Set 01/Part 00001.gsm"), every
    /// other part with the flag at offset 1035 set; answers the folder's path.
    std::string generate(const std::string& library, std::int32_t count, std::int32_t partsPerFolder = 50) const
    {
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t set = i / partsPerFolder;
            char path[96];
            std::snprintf(path, sizeof path, "Group %02d/Set %02d/Part %05d.gsm", set / 10 + 1, set % 10 + 1, i + 1);
            part(library + "/" + path, static_cast<std::uint8_t>(i % 2 == 0 ? 1 : 0));
        }
        return folder(library);
    }

private:
    std::string full(const std::string& path) const { return path.empty() ? root : root + "/" + path; }

    API::LibraryStore& store;
    std::string root;
};

}  // namespace librarytest
