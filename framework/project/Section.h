#pragma once

#include "attributes/ElementLink.h"
#include "project/CutPlane.h"
#include "project/MarkedView.h"
#include "project/ProxiedView.h"

namespace orvanta {

/// A section of the project.
class Section : public MarkedView<ProxiedView<CutPlane>, 25> {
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
};

}  // namespace orvanta
