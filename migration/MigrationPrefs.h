#pragma once

// Migration's choices while a project is open: the configuration and scope
// each run used last and the managers' list settings. Never stored: the
// project keeps it as an empty element, so it returns to its defaults
// whenever the project scope is loaded.

#include "attributes/AttributeType.h"
#include "foundation/Guid.h"
#include "persistence/Package.h"

#include <cstdint>
#include <map>

namespace migration {

/// The package 'MGRP' of the project scope.
class MigrationPrefs : public orvanta::Package {
public:
    /// The package code.
    static constexpr std::uint32_t Code = 'MGRP';
    /// The scope a run takes when none is stored: the entire project.
    static constexpr std::int32_t EntireProject = 2;

    /// Empty maps, pens, filter 0, roll-down open.
    MigrationPrefs();
    MigrationPrefs(const MigrationPrefs& other) = default;

    /// Answers the open project's package; null without a project or package.
    static MigrationPrefs* ofProject();

    /// Answers the configuration stored under a database code; null when none.
    orvanta::Guid getConfiguration(std::uint32_t code) const;
    /// Answers the scope stored under a database code; 2 when none.
    std::int32_t getScope(std::uint32_t code) const;
    /// Stores the configuration under a database code.
    void setConfiguration(std::uint32_t code, const orvanta::Guid& guid);
    /// Stores the scope under a database code.
    void setScope(std::uint32_t code, std::int32_t scope);
    /// Empties both maps; pens, filter 0, roll-down open.
    void reset();

    /// Answers an equal, independent copy.
    std::unique_ptr<orvanta::Package> clone() const override;
    /// Answers 'MGRP'.
    std::uint32_t getCode() const override;
    /// Answers false: nothing of it is worth saving.
    bool shouldSave() const override;
    /// Answers "migrationPrefs".
    const char* getTag() const override;
    /// Answers 0: the element is written empty.
    std::uint64_t getChildCount() const override;
    /// Answers null for every index.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers null for every tag: children are ignored.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Resets.
    void resetValue() override;

    /// The attribute type the attribute manager lists.
    orvanta::attribute_id attributeType = orvanta::AttributeType::Pen;
    /// The attribute manager's filter: 0 all, 1 without, 2 with a replacement.
    std::uint16_t attributeFilter = 0;
    /// Whether the object manager's parameter roll-down is open.
    bool parameterRolldown = true;

private:
    std::map<std::uint32_t, orvanta::Guid> configurations;
    std::map<std::uint32_t, std::int32_t> scopes;
};

}  // namespace migration
