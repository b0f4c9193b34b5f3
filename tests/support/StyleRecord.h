#pragma once

// The plainest style record a test can register as a preset type.

#include "presets/PresetDatabase.h"

#include <memory>

namespace envtest {

class Style : public orvanta::PresetRecord {
public:
    Style() = default;
    Style(const Style&) = default;
    std::unique_ptr<orvanta::UserDataRecord> clone() const override { return std::make_unique<Style>(*this); }
    const char* getTag() const override { return "style"; }
};

}  // namespace envtest
