#pragma once

#include "attributes/ElementLink.h"
#include "project/Drawing.h"
#include "project/ProxiedView.h"

namespace orvanta {

/// A 3D document of the project.
class Document3D : public ProxiedView<Drawing> {
public:
    /// The drawing of project's database guid; nothing read from the host yet.
    Document3D(Project* project, const Guid& guid);
    ~Document3D() override;

    /// Answers "3D Document".
    String getTypeName() const override;
    /// Answers the host database type code (14).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (23).
    std::int32_t getNavigatorItemType() const override;
};

}  // namespace orvanta
