/*
 * Keeps a bounding box that GetBounds copies out only after SetBounds has run.
 */
#include "modeler/Model.h"

namespace ModelerAPI {

void Model::GetBounds(Box3D* box) const
{
    if (box != nullptr && hasBounds)
        *box = bounds;
}

void Model::SetBounds(const Box3D& box)
{
    bounds = box;
    hasBounds = true;
}

}  // namespace ModelerAPI
