#pragma once

#include "parameters/KindedSetting.h"
#include "parameters/NumberlessSetting.h"

namespace orvanta {

/// The setting without a value (kind 0): it reads as 0, false, the empty
/// text and the empty date, is always empty, equals nothing and ignores
/// every setter (setBool still marks the state 2).
class VoidSetting : public NumberlessSetting, public KindedSetting<VoidSetting, Setting::VoidKind> {
public:
    /// A void setting in state 1.
    VoidSetting() = default;
    VoidSetting(const VoidSetting&) = default;
    ~VoidSetting() override = default;

    /// Empties value.
    String& getText(String& value) const override;
    /// Answers false.
    bool isEqual(const Setting& other) const override;
    /// Answers false.
    bool isLess(const Setting& other) const override;
    /// Answers true.
    bool isEmpty() const override;
    /// Does nothing.
    void clear() override;
    /// Does nothing.
    void setText(const String& value) override;

    /// Answers the one shared empty void setting that stands for a missing value.
    static const VoidSetting& empty();
};

}  // namespace orvanta
