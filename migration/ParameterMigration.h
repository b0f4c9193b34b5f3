#pragma once

// How one parameter of a replacement library part gets its value when an
// element is migrated. The record's name is the parameter's name.

#include "SourceList.h"

#include "persistence/UserDataRecord.h"

#include <cstdint>
#include <memory>

namespace orvanta {
class ComponentElem;
class Parameter;
}  // namespace orvanta

namespace migration {

/// A record of the parameter migration database: an action and its sources.
class ParameterMigration : public orvanta::UserDataRecord {
public:
    /// What the migration writes into the parameter.
    enum class Action : std::int32_t {
        keepDefault = 0,
        copyMatching = 1,
        copyParameter = 2,
        copySources = 3,
        applyValue = 4,
        applyCalculation = 5
    };

    /// A migration named name that keeps the default, without sources.
    explicit ParameterMigration(const orvanta::String& name = orvanta::String());
    /// Copies the record and the action, and clones every source.
    ParameterMigration(const ParameterMigration& other) = default;

    /// Answers a copy with cloned sources.
    std::unique_ptr<orvanta::UserDataRecord> clone() const override;
    /// Answers "parameterMigration".
    const char* getTag() const override;
    /// Answers the record's children, "action" and "sources".
    std::uint64_t getChildCount() const override;
    /// Answers the record's children, then "action" (always) and "sources"
    /// (only with a source); none is an attribute. A value outside the
    /// action's table fails the write.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Reads "action" and "sources"; other tags go to the record. An action
    /// word outside the table fails the read.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Resets the record, keepDefault, no sources.
    void resetValue() override;

    /// Answers the action.
    Action getAction() const { return action; }
    /// Sets the action.
    void setAction(Action value) { action = value; }
    /// Answers the sources.
    SourceList& getSources() { return sources; }
    /// Answers the sources.
    const SourceList& getSources() const { return sources; }

    /// Fills target by migration's action from original's parameters, fixed
    /// texts and calculations over original. Nothing without a migration or
    /// an original (previews). Never throws: an exception ends the
    /// migration of target, keeping what was written before it.
    static void apply(orvanta::Parameter& target, const std::shared_ptr<const ParameterMigration>& migration,
                      orvanta::ComponentElem* original);

private:
    // Writes every source into target in list order, a later one over an
    // earlier one; throws what the parameter or a calculation throws.
    static void applySources(orvanta::Parameter& target, const ParameterMigration& migration,
                             orvanta::ComponentElem& original);

    Action action = Action::keepDefault;
    SourceList sources;
};

}  // namespace migration
