#pragma once

#include "foundation/SmallObject.h"
#include "persistence/XMLUnit.h"

namespace orvanta {

/// A deletable child that forwards everything to a unit owned elsewhere (a pair's key, a member
/// unit). Only setTag stays with the proxy, and does nothing.
class XMLUnitProxy : public XMLUnit, public SmallObject {
public:
    /// Forwards to target (not owned).
    explicit XMLUnitProxy(XMLUnit* target);

    /// Answers the unit forwarded to.
    XMLUnit* getTarget() const;

    /// Forwarded to the target.
    void setEnabled(bool enabled) override;
    /// Forwarded to the target.
    void clear() override;
    /// Forwarded to the target.
    void resetValue() override;
    /// Forwarded to the target.
    bool finishRead() override;
    bool readEmpty() override;
    /// Forwarded to the target.
    bool isEnabled() const override;
    /// Forwarded to the target.
    bool readText(const String& text) override;
    /// Forwarded to the target.
    bool writeText(String& out) override;
    /// Forwarded to the target.
    bool isAttribute() const override;
    /// Forwarded to the target.
    void setAttribute(bool attribute) override;
    /// Forwarded to the target.
    const char* getTag() const override;
    /// Forwarded to the target.
    const char* getPrefix() const override;
    /// Does nothing: the tag is the target's.
    void setTag(const char* tag) override;

private:
    XMLUnit* target_;
};

}  // namespace orvanta
