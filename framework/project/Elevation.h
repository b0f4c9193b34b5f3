#pragma once

#include "attributes/ElementLink.h"
#include "project/CutPlane.h"
#include "project/ProxiedView.h"

namespace orvanta {

/// An elevation of the project.
class Elevation : public ProxiedView<CutPlane> {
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
    /// Answers the element type of the cut plane's marker (33).
    virtual std::int32_t getReferenceType() const;
    /// Answers the marker's element type (33, any variation).
    element_id getMarkerType() const override;
};

}  // namespace orvanta
