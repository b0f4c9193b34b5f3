#pragma once

// The Shortcut add-on object: the framework's add-on with Shortcut's two
// tools, its menu and "Reveal in Plan".

#include "runtime/Addon.h"
#include "runtime/AddonIdentity.h"
#include "foundation/Containers.h"

namespace orvanta {
class Subscriber;
}

namespace shortcut {

/// The add-on object; one exists while the library is loaded.
class ShortcutAddon : public orvanta::Addon {
public:
    /// The tools, owned: deleting the list deletes them.
    using ToolList = orvanta::List<orvanta::Subscriber>;

    /// An add-on with an empty tool list, supervising its own record.
    ShortcutAddon();
    /// Deletes the tools.
    ~ShortcutAddon() override;

    /// Answers the identity: "Halden Tools Shortcut", no title of its own.
    const orvanta::AddonIdentity& getIdentity() const override;
    /// Answers "1.00".
    orvanta::String getVersion() const override;
    /// Answers "5".
    orvanta::String getBuild() const override;
    /// Answers "Shortcut".
    virtual orvanta::String getShortName() const;
    /// Registers the layer attribute creator, makes the menu and the
    /// reveal tool and subscribes them in that order.
    virtual void setUp();

private:
    ToolList tools;
    orvanta::AddonIdentity identity;
};

/// Initialises the framework (without its own element creators), makes the
/// add-on object, stores it in the Host and sets it up; answers 0, or the
/// framework's failure.
std::int32_t createAddon();
/// Deletes the add-on object and ends the framework; answers the framework's code.
std::int32_t destroyAddon();

}  // namespace shortcut
