#pragma once

#include "foundation/Guid.h"
#include "parameters/KindedSetting.h"
#include "parameters/NumberlessSetting.h"

namespace orvanta {

/// An identifier setting (kind 5): a Guid, written either in its standard
/// text form or, with isCompact, in the host's 22-character compact form.
/// Numbers and dates clear it; reading a text leaves state 1; a host that
/// cannot convert the compact form gives the empty text or the null Guid.
class IDSetting : public NumberlessSetting, public KindedSetting<IDSetting, Setting::IDKind> {
public:
    /// The null Guid, state 1.
    IDSetting() = default;
    /// guid with the compact switch, state 2.
    IDSetting(const Guid& guid, bool isCompact);
    /// The Guid that text reads as (see setText), state 1; then isCompact.
    IDSetting(const String& text, bool isCompact);
    IDSetting(const IDSetting&) = default;
    ~IDSetting() override = default;

    /// Takes another identifier's Guid, switch and state as they are; else the
    /// base rule.
    void assign(const Setting& other) override;
    /// Writes the compact text ('AGIG'; empty when the host fails) or the
    /// standard text form.
    String& getText(String& value) const override;
    /// Answers whether other is an identifier of the same Guid, or any
    /// setting whose text equals this text ignoring case.
    bool isEqual(const Setting& other) const override;
    /// Answers whether other is an identifier whose Guid sorts after this one.
    bool isLess(const Setting& other) const override;
    /// Answers whether the Guid is null.
    bool isEmpty() const override;
    /// The null Guid, isCompact false, state 1.
    void clear() override;
    /// Clears, then reads a 22-character text as the compact form ('IGAG',
    /// isCompact set) or a 36-character text as a Guid; state 1.
    void setText(const String& value) override;

    /// Answers the Guid.
    const Guid& getGuid() const { return guid; }
    /// Sets the Guid; state 2.
    void setGuid(const Guid& value);
    /// Answers whether the text is the compact form.
    bool isCompact() const { return compact; }

private:
    Guid guid;
    bool compact = false;
};

}  // namespace orvanta
