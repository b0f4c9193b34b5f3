#pragma once

// The Migration add-on object: the framework's add-on with Migration's
// preferences, its three configuration databases and its five tools.

#include "runtime/Addon.h"
#include "runtime/AddonIdentity.h"
#include "foundation/Containers.h"

namespace orvanta {
class Subscriber;
}

namespace migration {

/// The add-on object; one exists while the library is loaded.
class MigrationAddon : public orvanta::Addon {
public:
    /// The tools in the order they were made, owned: deleting the list
    /// deletes them first to last.
    class ToolList : public orvanta::List<orvanta::Subscriber> {
    public:
        ToolList() = default;
        ~ToolList() override;
    };

    /// The scope the configuration databases are kept in (the user's file).
    static constexpr std::int32_t DatabaseScope = 2;
    /// The project scope, where the preferences live.
    static constexpr std::int32_t ProjectScope = 0;

    /// An add-on with an empty tool list, supervising its own record.
    MigrationAddon();
    /// Deletes the tools, then the identity.
    ~MigrationAddon() override;

    /// Answers the identity: "Halden Tools Migration", no title of its own.
    const orvanta::AddonIdentity& getIdentity() const override;
    /// Answers "1.03".
    orvanta::String getVersion() const override;
    /// Answers "16".
    orvanta::String getBuild() const override;
    /// Answers true: every project keeps the add-on's version.
    bool keepsProjectVersion() const override;
    /// Answers "Migration".
    virtual orvanta::String getShortName() const;
    /// Registers the attribute creators, the preferences
    /// (project scope) and the three databases (scope 2), then makes and
    /// subscribes the five tools: menu, attribute manager, attribute run,
    /// object run, object manager.
    virtual void setUp();

    /// Answers the tools in the order they were made.
    const ToolList& getTools() const { return tools; }

private:
    // Members go in reverse order: the tools before the identity.
    orvanta::AddonIdentity identity;
    ToolList tools;
};

/// Initialises the framework (with its own element creators), makes the
/// add-on object, stores it in the Host and sets it up; answers 0, or the
/// framework's failure.
std::int32_t createAddon();
/// Deletes the add-on object, clears the Host's pointer and ends the
/// framework; answers the framework's code.
std::int32_t destroyAddon();

}  // namespace migration
