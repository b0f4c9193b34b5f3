#pragma once

#include "project/Drawing.h"

namespace orvanta {

/// A worksheet of the project.
class Worksheet : public Drawing {
public:
    /// The drawing of project's database guid; nothing read from the host yet.
    Worksheet(Project* project, const Guid& guid);
    ~Worksheet() override;

    /// Answers "Worksheet".
    String getTypeName() const override;
    /// Answers the host database type code (12).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (22).
    std::int32_t getNavigatorItemType() const override;

    /// Writes name (at most 127 characters) as the worksheet's name ('GDBI',
    /// then 'MDAT'); answers the host's code of the failing request, or of
    /// 'MDAT' (0 = success).
    std::int32_t setName(const String& name);
};

}  // namespace orvanta
