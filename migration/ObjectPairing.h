#pragma once

// One original library part, by name, and the part that replaces it, with
// the replacement's parameter values fixed by hand and the parameter
// migrations that fill the others.

#include "ParameterMigrationList.h"

#include "foundation/String.h"
#include "persistence/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace orvanta {
class ComponentElem;
class ComponentLink;
class Parameter;
class ParameterList;
}  // namespace orvanta

namespace migration {

/// A pairing of an object configuration. Copies share the custom parameter
/// list and the resolved replacement with their source.
class ObjectPairing : public orvanta::XMLAssembly {
public:
    /// The host library-part type a pairing assumes until it resolves one.
    static constexpr std::int32_t DefaultMappedType = 4;

    /// Empty names, type 4, no custom parameters, nothing resolved, no migrations.
    ObjectPairing();
    /// Copies texts, type and Guids; shares the custom list and the cached link.
    ObjectPairing(const ObjectPairing& other);
    /// Takes the texts, type and Guids, and both shared pointers.
    ObjectPairing(ObjectPairing&& other) noexcept;
    ObjectPairing& operator=(const ObjectPairing& other);
    ObjectPairing& operator=(ObjectPairing&& other) noexcept;
    ~ObjectPairing() override;

    /// Answers a new pairing copied from this one.
    virtual std::unique_ptr<ObjectPairing> clone() const;

    /// Answers the replacement part: resolved once per pairing object, by
    /// its unique ID in the loaded libraries first, else by its name; a miss
    /// is kept too. Answers null when the part is not loaded. The link is
    /// owned by the pairing.
    orvanta::ComponentLink* getReplacement();
    /// Takes link's part (in its library, else the project's) as the
    /// replacement: its name, unique ID and link. Answers false and changes
    /// nothing when the part cannot be read. The type stays as it was.
    bool setReplacement(const orvanta::ComponentLink& link);
    /// Stores a copy of parameter as custom value, replacing the one of its
    /// name (ignoring case).
    void setCustomParameter(const orvanta::Parameter& parameter);
    /// Keeps as custom values, for each name of before also in after, the
    /// value of after exactly when it differs from before's; other custom
    /// values stay.
    void collectCustomParameters(const orvanta::ParameterList& before, const orvanta::ParameterList& after);
    /// Fills the parameters of element, already switched to the replacement,
    /// from the custom values and the parameter migrations reading original
    /// (null for a preview). Nothing without custom values, also when there
    /// are migrations. Without migrations the custom values of the same
    /// exact name are taken with their row count, and an opening takes its
    /// width and height from the length values "A" and "ZZYZX"; with them,
    /// each parameter takes the later migration of its name, else the later
    /// custom value of its name (the opening's sizes are left), and nothing
    /// happens when no parameter-migration database is found.
    void apply(orvanta::ComponentElem& element, orvanta::ComponentElem* original) const;
    /// Replaces the custom list by list (taken over; null for none).
    void setCustomParameterList(std::unique_ptr<orvanta::ParameterList> list);

    /// Answers the original part's name.
    const orvanta::String& getOriginalName() const { return originalName; }
    /// Sets the original part's name.
    void setOriginalName(const orvanta::String& name) { originalName = name; }
    /// Answers the replacement part's name.
    const orvanta::String& getMappedName() const { return mappedName; }
    /// Sets the replacement part's name.
    void setMappedName(const orvanta::String& name) { mappedName = name; }
    /// Answers the replacement part's unique ID text.
    const orvanta::String& getMappedObjectGuid() const { return mappedObjectGuid; }
    /// Sets the replacement part's unique ID text.
    void setMappedObjectGuid(const orvanta::String& id) { mappedObjectGuid = id; }
    /// Answers the replacement's host library-part type.
    std::int32_t getMappedType() const { return mappedType; }
    /// Sets the replacement's host library-part type.
    void setMappedType(std::int32_t type) { mappedType = type; }
    /// Answers the custom parameters, or null.
    const std::shared_ptr<orvanta::ParameterList>& getCustomParameters() const { return customParameters; }
    /// Answers the Guids of the parameter migrations.
    ParameterMigrationList& getParameterMigrations() { return migrations; }
    /// Answers the Guids of the parameter migrations.
    const ParameterMigrationList& getParameterMigrations() const { return migrations; }

    /// Answers 6 children.
    std::uint64_t getChildCount() const override;
    /// Answers the child at index: "mappedType" (attribute, not when 4), the
    /// three names, "customParameters" and "parameterList" (each only when
    /// not empty).
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Reads the six tags; null for others.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Answers "objectPair".
    const char* getTag() const override;

private:
    orvanta::String originalName;
    orvanta::String mappedName;
    orvanta::String mappedObjectGuid;
    std::int32_t mappedType = DefaultMappedType;
    std::shared_ptr<orvanta::ParameterList> customParameters;
    std::shared_ptr<orvanta::ComponentLink> replacementLink;
    ParameterMigrationList migrations;
};

}  // namespace migration
