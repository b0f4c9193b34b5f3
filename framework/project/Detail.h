#pragma once

#include "project/Drawing.h"

namespace orvanta {

/// A detail drawing of the project.
class Detail : public Drawing {
public:
    /// The drawing of project's database guid; nothing read from the host yet.
    Detail(Project* project, const Guid& guid);
    ~Detail() override;

    /// Answers "Detail".
    String getTypeName() const override;
    /// Answers the host database type code (3).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (4).
    std::int32_t getNavigatorItemType() const override;
};

}  // namespace orvanta
