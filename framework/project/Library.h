#pragma once

// The project's view of the loaded libraries: finds parts by name, unique id
// and ancestry, tells a part's kind from the standard parent it derives from,
// makes source objects of the right kind through the creator lists, lists and
// changes the loaded library folders, creates and saves parts, and walks all
// parts with a filter. Every answer about parts comes from the host at the
// moment of the call: the Library keeps no table of parts.

#include "foundation/String.h"
#include "foundation/WildcardPattern.h"
#include "host/gsroot/MemoryManager.h"
#include "elements/ComponentLink.h"
#include "elements/ComponentSource.h"
#include "elements/LibraryPort.h"
#include "project/Database.h"
#include "project/FileList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class Directory;
class File;
class LibraryIterator;
class Project;

/// The loaded libraries of a project.
class Library : public Database, public LibraryPort {
public:
    /// Which parts a walk visits.
    class Filter {
    public:
        /// Parts whose document name matches pattern ("*" the wildcard; empty
        /// matches all) of kind (0: every kind); with cacheCount a forward
        /// walk keeps the part count.
        explicit Filter(const String& pattern = String(), std::int32_t kind = 0, bool cacheCount = false,
                        bool secondFlag = false);
        Filter(const Filter& other) = default;
        virtual ~Filter() = default;

        /// A new copy, owned by the caller.
        virtual Filter* clone() const { return new Filter(*this); }
        /// Answers whether a made source passes; the base accepts all.
        virtual bool accept(const ComponentSource& source) const;

        /// Answers whether name matches the pattern.
        bool matches(const String& name) const { return pattern.matches(name); }
        /// Answers the kind (0: every kind).
        std::int32_t getKind() const { return kind; }
        /// Answers whether a forward walk keeps the count.
        bool isCachingCount() const { return cacheCount; }
        /// Answers the flag given at construction.
        bool getSecondFlag() const { return secondFlag; }
        /// Answers the kept part count (0: unknown).
        std::int32_t getCount() const { return count; }
        /// Keeps a part count.
        void setCount(std::int32_t value) { count = value; }

    private:
        WildcardPattern pattern;
        std::int32_t kind;
        bool cacheCount;
        bool secondFlag;
        std::int32_t count = 0;
    };

    using iterator = LibraryIterator;

    /// The six standard parts kind resolution asks about, in its order.
    struct StandardParent {
        const char* uniqueId;
        std::int32_t kind;
    };
    static const StandardParent standardParents[6];

    /// The library of project (not owned); the value is kept and not read.
    Library(Project* project, std::int32_t value);
    ~Library() override;

    /// Forgets the folder list (the embedded position back to -1).
    void reset() override;
    /// Answers "Library".
    String getTypeName() const override;
    /// Answers the owning project.
    Project* getProject() const { return project; }

    // ---- Parts ----

    /// A new source of the part's kind (owned by the caller), or null: null
    /// for an empty link, a part the host does not give, a part that filter
    /// rejects or a kind without creator.
    ComponentSource* getSource(const ComponentLink& link, const Filter* filter);
    /// The same without a filter.
    ComponentSource* getSource(const ComponentLink& link) override { return getSource(link, nullptr); }
    /// Answers whether getSource makes a source for link.
    bool exists(const ComponentLink& link);
    /// Answers the index of the part of document name and kind, else of that
    /// document name and any kind, else of file name name + ".gsm"; 0 when
    /// none. kind receives the found part's resolved kind.
    std::int32_t findByName(const String& name, std::int32_t& kind) override;
    /// Answers the index of the part of a unique id and kind (0: any); 0 when
    /// none. kind receives the resolved kind.
    std::int32_t findByUniqueId(const String& uniqueId, std::int32_t& kind) override;
    /// Answers the index of the first part after index whose parent unique
    /// id is parentId, of kind (0: any); 0 when none. kind receives the
    /// resolved kind.
    std::int32_t findByParentId(const String& parentId, std::int32_t& kind, std::int32_t index = 0);
    /// Answers the index of the part whose unique id the host keeps under a
    /// 16-bit identifier; 0 when none.
    std::int32_t findByHostId(std::int16_t hostId);
    /// Appends links to the parts whose parent is link's part; answers the
    /// list's size.
    std::size_t getChildren(const ComponentLink& link, std::vector<ComponentLink>& children);
    /// Answers the host's number of loaded parts (0 on a host error).
    std::int32_t getPartCount() const;
    /// Answers the kind of the first standard part (door, label, lamp,
    /// property, window, zone stamp) that uniqueId derives from; kind when none.
    std::int32_t resolveKind(const String& uniqueId, std::int32_t kind) const;
    /// The same for a terminated UTF-8 id.
    std::int32_t resolveKind(const char* uniqueId, std::int32_t kind) const;

    // ---- Library folders ----

    /// Answers the loaded library folders (made on first request).
    const FileList& getFolders();
    /// Answers the embedded library's folder (owned by the list), or null.
    const Directory* getEmbeddedLibrary();
    /// Answers whether file holds (or is) a loaded library folder; false
    /// without loaded folders.
    bool hasLibraryWithin(const File& file);
    /// Replaces the loaded libraries by files' locations; true on success.
    bool setLibraries(const std::vector<const File*>& files);
    /// Adds a library folder; false when it does not exist or the host refuses.
    bool addLibrary(const Directory& folder);
    /// Has the host reload the loaded libraries; true on success.
    bool reloadLibraries();
    /// Has the host delete a part file; the answer goes to lastError.
    bool deleteFile(const File& file);
    /// Has the host delete part files; the answer goes to lastError.
    bool deleteFiles(const std::vector<const File*>& files);

    // ---- Making and writing parts ----

    /// Creates a part of kind in folder with an owner code; a new source
    /// (owned by the caller) or null when the folder is missing or the host
    /// refuses.
    ComponentSource* createPart(std::int32_t kind, const Directory& folder, std::uint32_t ownerId);
    /// Makes a part of kind from an existing part file with an owner code; a
    /// new source (owned by the caller) or null when the file is missing or
    /// the host refuses.
    ComponentSource* createPart(std::int32_t kind, const File& file, std::uint32_t ownerId);
    /// Answers the part's default parameter handle (owned by the caller; its
    /// grids free with API::disposeParameterHandle) and writes the count of
    /// further parameters and sizes A and B; null without furtherCount or on
    /// a host error.
    GSHandle getParameters(const ComponentLink& link, std::int32_t* furtherCount, double* a, double* b) override;
    /// Writes a parametric source into the host's library: its sections into
    /// the existing part, or as a new part that is then saved (the source
    /// then names it). A new part whose sections could not all be added is
    /// not saved. False for any other source or on a host error.
    bool storeSource(ComponentSource& source);
    /// Answers the host's result of the last create, save or delete (or of
    /// the section write that kept a new part from being saved).
    std::int32_t getLastError() const { return lastError; }

    // ---- Walks ----

    /// A forward walk over the parts that pass filter; with writeBack each
    /// changed source is stored when the walk leaves it.
    LibraryIterator begin(const Filter& filter, bool writeBack = false);
    /// A backward walk (highest index first); it stores changed sources
    /// only with writeBack.
    LibraryIterator rbegin(const Filter& filter, bool writeBack = false);
    /// Moves link (index) one step in a direction to the next part that
    /// passes filter; answers its source (owned by the caller) or null at the end.
    ComponentSource* step(ComponentLink& link, Filter& filter, bool forward);

    // ---- Source creators ----

    /// Makes the built-in creator list: door, label, lamp, macro, picture,
    /// object, property, zone stamp, window, skylight.
    static void initCreators();
    /// Adds a creator for a kind to the add-on's own list (asked first).
    static void addCreator(std::int32_t kind, ComponentSource::Creator creator);
    /// Deletes both creator lists.
    static void clearCreators();
    /// Answers whether the built-in list exists.
    static bool hasCreators();

private:
    std::int32_t search(API::LibraryPart& record, std::int32_t& kind) const;
    ComponentSource* createPartAt(std::int32_t kind, const File& place, std::uint32_t ownerId);
    ComponentSource* makeSource(API::LibraryPart& record, ComponentLink& link);

    Project* project;
    std::unique_ptr<FileList> folders;
    std::int32_t embeddedIndex = -1;
    [[maybe_unused]] std::int32_t value;
    std::int32_t lastError = 0;
};

}  // namespace orvanta
