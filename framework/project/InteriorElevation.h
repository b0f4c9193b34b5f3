#pragma once

#include "attributes/ElementLink.h"
#include "project/Drawing.h"

namespace orvanta {

/// An interior elevation of the project.
class InteriorElevation : public Drawing {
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
    /// Makes link name the proxy element the floor plan shows (type 29);
    /// false, link unchanged, when it already does.
    virtual bool toProxyLink(ElementLink& link) const;
    /// Answers a copy of link, turned into its view element in this drawing
    /// when link was read through this drawing's view of it.
    virtual ElementLink toViewElementLink(const ElementLink& link) const;
};

}  // namespace orvanta
