#pragma once

#include "attributes/ElementLink.h"
#include "project/CutPlane.h"
#include "project/MarkedView.h"
#include "project/ProxiedView.h"

namespace orvanta {

/// An elevation of the project.
class Elevation : public MarkedView<ProxiedView<CutPlane>, 33> {
public:
    /// The drawing of project's database guid; nothing read from the host yet.
    Elevation(Project* project, const Guid& guid);
    ~Elevation() override;

    /// Answers "Elevation".
    String getTypeName() const override;
    /// Answers the host database type code (10).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (20).
    std::int32_t getNavigatorItemType() const override;
};

}  // namespace orvanta
