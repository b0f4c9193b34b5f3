#pragma once

// The project's attribute database: reads host attribute records, makes the
// typed Attribute objects through a registry of creators keyed by attribute
// type code, and writes attributes back (changing or creating them). It
// caches nothing from the host.
//
// The creator registry is framework-wide: the framework's own list (made
// empty at framework start; nothing adds to it) and the add-on's list (made
// by the first addCreator). Lookups try the add-on's list first.

#include "attributes/AttributeLink.h"
#include "attributes/AttributeTablePort.h"
#include "attributes/AttributeType.h"
#include "foundation/Containers.h"
#include "foundation/String.h"
#include "project/Database.h"
#include "project/ElementIterator.h"

#include <cstdint>
#include <memory>

namespace API {
union Attribute;
struct AttributeDefMemo;
}  // namespace API

namespace orvanta {

class Attribute;
class Colour;
class Project;

/// The attribute database of a project.
class Specification : public Database, public AttributeTablePort {
public:
    /// A creator: a new Attribute of record and link (owned by the caller),
    /// or null when the record is not of its kind.
    using Creator = Attribute* (*)(const API::Attribute& record, const AttributeLink& link);

    /// Narrows lookups and walks to one attribute type (0: all types).
    class Filter {
    public:
        /// A filter of a type code; with cacheCount the walk asks the host for
        /// the type's count once and keeps it here. The third switch is carried only.
        explicit Filter(attribute_id type = 0, bool cacheCount = true, bool thirdSwitch = false);
        Filter(const Filter&) = default;
        Filter& operator=(const Filter&) = default;
        virtual ~Filter();
        /// Answers a new copy, owned by the caller.
        virtual Filter* clone() const;
        /// Answers whether an attribute already made passes; the base accepts all.
        virtual bool accept(const Attribute& attribute) const;

        /// Answers the type code (0: all).
        attribute_id getType() const { return type; }
        /// Answers whether the count is cached.
        bool cachesCount() const { return cacheCount; }
        /// Answers the cached count (0: none yet).
        std::int32_t getCachedCount() const { return cachedCount; }
        /// Sets the cached count.
        void setCachedCount(std::int32_t count) { cachedCount = count; }

    private:
        attribute_id type;
        bool cacheCount;
        bool thirdSwitch;
        std::int32_t cachedCount = 0;
    };

    using LinkList = Vector<AttributeLink>;
    /// A walk over the attributes that stores each back as it lets go of it
    /// when its write-back switch is on.
    using iterator = BasicForwardIterator<Specification, Attribute, AttributeLink, Filter, LinkList>;
    /// A walk that starts on the last attribute; it always writes back and
    /// steps on towards higher indices.
    using reverse_iterator = BasicReverseIterator<Specification, Attribute, AttributeLink, Filter, LinkList>;
    /// The base of walks that never write back.
    using ConstIteratorBase = BasicConstIteratorBase<Specification, Attribute, AttributeLink, Filter, LinkList>;
    /// A walk that never writes back, made from an iterator.
    using const_iterator = BasicConstIterator<Specification, Attribute, AttributeLink, Filter, LinkList>;

    /// The attribute database of project (not owned); the second value is
    /// carried only.
    explicit Specification(Project* project, std::int32_t value = 0);
    ~Specification() override;
    Specification(const Specification&) = delete;
    Specification& operator=(const Specification&) = delete;

    /// Does nothing: nothing is cached from the host.
    void reset() override;
    /// Answers "Specification".
    String getTypeName() const override;

    /// Answers the owning project (not owned).
    Project* getProject() const { return project; }
    /// Answers the host result of the last record request (0: success).
    std::int32_t getLastError() const { return lastError; }

    /// Answers the typed attribute of link, owned by the caller, or null:
    /// null for type 0, an index not above 0 (a negative composite index is
    /// taken as its absolute value), a filter of another type, a host read
    /// error, no creator answering, or a result the filter refuses.
    std::unique_ptr<Attribute> getAttribute(const AttributeLink& link, const Filter* filter = nullptr);
    /// Answers the first non-null result of the creators filed under the
    /// record's type code, owned by the caller, or null.
    static std::unique_ptr<Attribute> createAttribute(const API::Attribute& record, const AttributeLink& link);
    /// Answers the host attribute definition memo of link (a negative
    /// composite index taken as its absolute value), owned by the caller
    /// (free it with disposeMemo), or null on a host error (kept as last error).
    API::AttributeDefMemo* loadAttributeRecord(const AttributeLink& link) override;
    /// Answers getAttribute(link) without a filter.
    std::unique_ptr<Attribute> readAttribute(const AttributeLink& link) override;
    /// Has the host release memo's handles, then frees it; null does nothing.
    static void disposeMemo(API::AttributeDefMemo* memo);
    /// Writes attribute to the host: changes it when its record has an index
    /// and its link names this Specification, else creates it. On success
    /// the attribute takes the stored header and a link to its index here.
    /// An attribute that names an index but whose record was never read is
    /// refused (nothing sent). The host result is kept as last error;
    /// answers success.
    bool storeAttribute(Attribute& attribute) override;
    /// Answers the host's number of attributes of type (for 0 the sum over
    /// types 1 to 17); 0 when the host fails.
    std::int32_t getCount(attribute_id type) override;
    /// Moves link over the indices (forward: up, else down) to the next
    /// attribute that getAttribute with filter gives, and answers it (owned by
    /// the caller); null at the end. The type is the filter's, else the
    /// link's; an untyped filter walks on through the types 1 to 17. Forward
    /// steps take the type's count from the filter's cache when it holds one;
    /// the count used is stored there (0 after a backward step).
    std::unique_ptr<Attribute> seek(AttributeLink& link, bool forward, Filter* filter);
    /// Answers a walk standing on the first attribute that filter passes (of
    /// its type, or of the types 1 to 17 in turn when it has none); filter
    /// receives the cached count. Ended when there is none.
    iterator begin(bool writeBack, Filter& filter);
    /// Answers a walk standing on the last attribute of filter's type (17
    /// when it has none) that filter passes. Write-back is always on, so each
    /// attribute it lets go of is stored again; nothing walks backwards with
    /// it, and moveForward steps towards higher indices.
    reverse_iterator rbegin(Filter& filter);
    /// Answers the index of the pen nearest colour (red, green and blue
    /// distance), then width (the smaller signed difference pen width minus
    /// width; an equal pair keeps the pen seen last); 1 without pens.
    std::int32_t findNearestPen(const Colour& colour, double width);
    /// Has the host delete the attribute of link; answers success.
    bool deleteAttribute(const AttributeLink& link);
    /// Has the host delete the attributes of links, one request per type in
    /// ascending type order; answers whether every request succeeded (later
    /// types are still sent after a failure).
    bool deleteAttributes(const Vector<AttributeLink>& links);
    /// Answers the index of the first City (ascending index) whose longitude
    /// lies within 1 degree of longitude and whose latitude within 1 degree
    /// of latitude; 0 when none does.
    std::int32_t findCity(double longitude, double latitude);

    /// Makes the framework's own creator list (empty; again empty when it existed).
    static void initCreators();
    /// Deletes both creator lists.
    static void clearCreators();
    /// Answers whether the framework's own list exists.
    static bool hasCreators();
    /// Files creator under type in the add-on's list (made on first use),
    /// after the creators already filed under that type.
    static void addCreator(attribute_id type, Creator creator);

private:
    Project* project;
    std::int32_t value;
    std::int32_t lastError = 0;
};

/// The walks over a Specification load attributes through getAttribute and
/// seek on through seek; write-back stores through storeAttribute.
template <>
struct IterationTraits<Specification, Attribute, AttributeLink, Specification::Filter> {
    /// Answers the Specification that link names.
    static Specification* ownerOf(const AttributeLink& link) { return link.getSpecification(); }
    /// Answers the attribute of link that filter passes, or null.
    static Attribute* load(Specification& owner, const AttributeLink& link, Specification::Filter* filter);
    /// Answers the next attribute after link that filter passes, or null.
    static Attribute* seekNext(Specification& owner, const AttributeLink& link, Specification::Filter& filter);
    /// Stores attribute, ignoring the result.
    static void store(Specification& owner, Attribute& attribute);
};

}  // namespace orvanta
