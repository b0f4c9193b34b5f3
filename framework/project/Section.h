#pragma once

#include "attributes/ElementLink.h"
#include "project/CutPlane.h"
#include "project/ProxiedView.h"

namespace orvanta {

/// A section of the project.
class Section : public ProxiedView<CutPlane> {
public:
    /// The drawing of project's database guid; nothing read from the host yet.
    Section(Project* project, const Guid& guid);
    ~Section() override;

    /// Answers "Section".
    String getTypeName() const override;
    /// Answers the host database type code (2).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (3).
    std::int32_t getNavigatorItemType() const override;
    /// Answers the element type of the cut plane's marker (25).
    virtual std::int32_t getReferenceType() const;
    /// Answers the marker's element type (25, any variation).
    element_id getMarkerType() const override;
};

}  // namespace orvanta
