/*
 * Holds a sequence of XMLShipping elements along with the packages shown next to them, and hands
 * out typed proxies for those elements by index or by tag. Packages are registered in a
 * PackageStore keyed by code, which is created on first use. Packages passed in as owned are also
 * kept in owned_, and only those can later be taken back or moved to another store. The destructor
 * detaches everything from the store if one was made.
 */
#include "persistence/UserDatabaseCollection.h"

#include <algorithm>

#include "foundation/String.h"
#include "persistence/PackageStore.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLMapProxy.h"

namespace orvanta {

// The tag pointer is kept, not copied, so the string must outlive the collection; setTag follows
// the same rule.
UserDatabaseCollection::UserDatabaseCollection(const char* tag) : tag_(tag) {}

UserDatabaseCollection::~UserDatabaseCollection()
{
    if (store_)
        store_->detachAll();
}

// Linear scan where the first element whose tag matches wins; the second argument is ignored.
ShippingPtr UserDatabaseCollection::getChild(const String& tag, const String&)
{
    for (std::size_t index = 0; index < size(); ++index) {
        XMLShipping* element = (*this)[index];
        if (tag == element->getTag())
            return makeChild(index, false);
    }
    return nullptr;
}

void UserDatabaseCollection::add(std::unique_ptr<XMLShipping> element, Package* package, bool owned)
{
    // Wrapped before the null check so that an owned package is still deleted when element is
    // null.
    std::unique_ptr<Package> ownedPackage(owned ? package : nullptr);
    if (!element)
        return;
    push_back(element.get());
    // Ownership is given up only after push_back succeeds, so a throwing push_back still frees the
    // element.
    element.release();
    if (package == nullptr)
        return;
    if (!store_)
        store_ = std::make_shared<PackageStore>();
    // A package of the same code shown before stays alive for the view that shows it.
    store_->takePackage(package->getCode()).release();
    store_->adoptPackage(std::unique_ptr<Package>(package), false);
    // Only owned packages are recorded here, and that record is what lets takePackage and
    // moveToStore hand them out later.
    if (ownedPackage)
        owned_.push_back(std::move(ownedPackage));
}

bool UserDatabaseCollection::moveToStore(PackageStore& target)
{
    if (!store_)
        return true;
    TypeList codes;
    store_->appendCodes(codes);
    // Packages missing from owned_ are skipped and stay in this store; the result is true even
    // when nothing moves.
    for (std::uint32_t code : codes) {
        std::unique_ptr<Package> package = releaseOwned(store_->getPackage(code));
        if (!package)
            continue;
        store_->takePackage(code).release();
        target.adoptPackage(std::move(package), false);
    }
    return true;
}

Package* UserDatabaseCollection::getPackage(std::uint32_t code) const
{
    return store_ ? store_->getPackage(code) : nullptr;
}

std::unique_ptr<Package> UserDatabaseCollection::takePackage(std::uint32_t code)
{
    if (!store_)
        return nullptr;
    // Gives null for a package that is in the store but not owned, and leaves that package in
    // place.
    std::unique_ptr<Package> package = releaseOwned(store_->getPackage(code));
    if (package)
        store_->takePackage(code).release();
    return package;
}

std::unique_ptr<Package> UserDatabaseCollection::releaseOwned(const Package* package)
{
    auto entry = std::find_if(owned_.begin(), owned_.end(),
                              [&](const std::unique_ptr<Package>& candidate) { return candidate.get() == package; });
    // A null package never matches, even if owned_ were to hold a null entry.
    if (package == nullptr || entry == owned_.end())
        return nullptr;
    std::unique_ptr<Package> released = std::move(*entry);
    owned_.erase(entry);
    return released;
}

std::uint64_t UserDatabaseCollection::getChildCount() const
{
    return size();
}

ShippingPtr UserDatabaseCollection::makeChild(std::uint64_t index, bool)
{
    if (index >= size())
        return nullptr;
    XMLShipping* element = (*this)[static_cast<std::size_t>(index)];
    if (auto assembly = dynamic_cast<XMLAssembly*>(element))
        return std::make_unique<XMLAssemblyProxy>(assembly);
    if (auto map = dynamic_cast<XMLMap*>(element))
        return std::make_unique<XMLMapProxy>(map);
    if (auto array = dynamic_cast<XMLArray*>(element))
        return std::make_unique<XMLArrayProxy>(array);
    // Out-of-range indexes and elements of any other type both give null.
    return nullptr;
}

const char* UserDatabaseCollection::getTag() const
{
    // A null tag reads as an empty string.
    return tag_ != nullptr ? tag_ : "";
}

void UserDatabaseCollection::setTag(const char* tag)
{
    tag_ = tag;
}

}  // namespace orvanta
