#include "project/LayoutSubset.h"

#include "runtime/Host.h"

namespace orvanta {

// Unlike the record constructor, this one fills in its own item type and map and makes the
// settings at once. A name is written only when it is not empty, so an empty name keeps what the
// host's defaults hold.
LayoutSubset::LayoutSubset(const String& name) : NavigationFolder(name, LayoutMapNumber)
{
    record.itemType = SubsetType;
    record.map = LayoutMapNumber;
    makeSubSet();
    if (!name.isEmpty())
        name.copyToUTF16(subset->name, static_cast<std::int32_t>(sizeof(subset->name)));
}

void LayoutSubset::setSubSet(const API::SubSet& source)
{
    // The settings are made first only so they exist to be overwritten. Because they sit in a
    // shared_ptr, clones made earlier see the new values too.
    makeSubSet();
    *subset = source;
}

bool LayoutSubset::getSubSet(API::SubSet& target)
{
    makeSubSet();
    target = *subset;
    return true;
}

bool LayoutSubset::makeSubSet()
{
    if (subset == nullptr) {
        // The settings are shared, not copied, between a subset and its clones. The result of the
        // defaults request is not checked.
        auto made = std::make_shared<API::SubSet>();
        // Without the host's defaults the subset keeps zeros.
        Host::call<Requests::GetSubSetDefaults>(made.get());
        subset = std::move(made);
    }
    return true;
}

}  // namespace orvanta
