#pragma once

#include "attributes/ElementLink.h"
#include "project/Drawing.h"
#include "project/ProxiedView.h"

namespace orvanta {

/// An interior elevation of the project.
class InteriorElevation : public ProxiedView<Drawing> {
public:
    /// The drawing of project's database guid; nothing read from the host yet.
    InteriorElevation(Project* project, const Guid& guid);
    ~InteriorElevation() override;

    /// Answers "Interior Elevation".
    String getTypeName() const override;
    /// Answers the host database type code (11).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (21).
    std::int32_t getNavigatorItemType() const override;
};

}  // namespace orvanta
