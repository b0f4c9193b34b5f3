/*
 * Holds packages in a code-ordered map that owns them and ships the store as an XML assembly whose
 * children are proxies of the packages the optional filter accepts. Copies, merges, resets and
 * closing walk the map and defer to each package's own clone, copy, cloneEmpty, merge, clear and
 * close. Saving writes bare package elements into a memory block. Loading reads a block first into
 * a trial store of empty clones and only then into the real packages.
 */
#include "persistence/PackageStore.h"

#include <iterator>
#include <utility>

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "foundation/MemoryBlock.h"
#include "foundation/String.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"

namespace orvanta {

namespace {

constexpr std::int32_t utf8 = 99;

PackageAnnouncer& announcer()
{
    // Created on first use, so the announcer exists whenever setPackageAnnouncer or announce first
    // runs.
    static PackageAnnouncer instance;
    return instance;
}

}  // namespace

PackageAnnouncer setPackageAnnouncer(PackageAnnouncer next)
{
    return std::exchange(announcer(), std::move(next));
}

void announce(std::uint32_t code)
{
    // An empty std::function would throw std::bad_function_call when called, so nothing is called
    // without an announcer.
    if (announcer())
        announcer()(code);
}

PackageStore::Filter::~Filter() = default;

PackageStore::PackageStore(const char* name) : timeStamp_(true), packages_(std::make_unique<PackageList>()), name_(name)
{
}

PackageStore::PackageStore(const PackageStore& other)
    : Shipping(other), ShippingAssembly(other), XMLShipping(other), XMLAssembly(other), timeStamp_(true),
      packages_(std::make_unique<PackageList>()), name_(other.name_)
{
    // The copy starts with no filter and a fresh time stamp, and each package is cloned, so the
    // two stores own separate packages.
    for (const auto& [code, package] : *other.packages_)
        packages_->set(code, package->clone().release());
}

PackageStore::~PackageStore() = default;

ShippingPtr PackageStore::getChild(const String& tag, const String&)
{
    for (const auto& [code, package] : *packages_) {
        if (tag == package->getTag() && accepts(*package))
            return std::make_unique<XMLAssemblyProxy>(package);
    }
    return nullptr;
}

std::unique_ptr<PackageStore> PackageStore::clone() const
{
    auto copy = std::make_unique<PackageStore>(name_);
    // Unlike the copy constructor, this keeps the time stamp; the filter is still not carried
    // over, and packages come from copy rather than clone.
    copy->timeStamp_ = timeStamp_;
    for (const auto& [code, package] : *packages_)
        copy->packages_->set(code, package->copy().release());
    return copy;
}

std::unique_ptr<PackageStore> PackageStore::cloneEmpty() const
{
    auto copy = std::make_unique<PackageStore>(name_);
    copy->timeStamp_ = timeStamp_;
    for (const auto& [code, package] : *packages_)
        copy->packages_->set(code, package->cloneEmpty().release());
    return copy;
}

bool PackageStore::hasSavable() const
{
    for (const auto& entry : *packages_) {
        if (isSavable(entry.first))
            return true;
    }
    return false;
}

bool PackageStore::isSavable(std::uint32_t code) const
{
    const Package* package = packages_->findValue(code);
    return package != nullptr && accepts(*package) && package->shouldSave();
}

Package* PackageStore::getPackage(std::uint32_t code, bool useFilter) const
{
    Package* package = packages_->findValue(code);
    if (package != nullptr && useFilter && !accepts(*package))
        return nullptr;
    return package;
}

void PackageStore::setPackage(const Package& package, bool publish)
{
    std::uint32_t code = package.getCode();
    // When package is the stored object itself, nothing is cloned or replaced, so the store keeps
    // that very object.
    if (packages_->findValue(code) != &package)
        packages_->set(code, package.clone().release());
    if (publish)
        announce(code);
}

void PackageStore::adoptPackage(std::unique_ptr<Package> package, bool publish)
{
    if (!package)
        return;
    std::uint32_t code = package->getCode();
    if (packages_->findValue(code) == package.get())
        package.release();  // already ours
    else
        packages_->set(code, package.release());
    if (publish)
        announce(code);
}

std::unique_ptr<Package> PackageStore::takePackage(std::uint32_t code)
{
    return std::unique_ptr<Package>(packages_->release(code));
}

void PackageStore::detachAll()
{
    // The base map's clear drops the entries only; PackageList's own clear, used by deleteAll,
    // deletes the packages.
    packages_->PackageList::Base::clear();
}

void PackageStore::deleteAll() noexcept
{
    packages_->clear();
    filter_.reset();
}

void PackageStore::setFilter(std::unique_ptr<Filter> filter)
{
    filter_ = std::move(filter);
}

const PackageStore::Filter* PackageStore::getFilter() const
{
    return filter_.get();
}

void PackageStore::appendCodes(TypeList& codes) const
{
    for (const auto& entry : *packages_)
        codes.push_back(entry.first);
}

std::unique_ptr<PackageStore> PackageStore::makeFilteredCopy() const
{
    auto copy = std::make_unique<PackageStore>(name_);
    for (const auto& [code, package] : *packages_) {
        // Packages not worth saving or rejected by the filter are skipped; setPackage then stores
        // a clone of the save copy, and the save copy itself is destroyed.
        if (!package->shouldSave() || !accepts(*package))
            continue;
        if (std::unique_ptr<Package> saved = package->makeSaveCopy())
            copy->setPackage(*saved, false);
    }
    return copy;
}

void PackageStore::merge(const PackageStore& other)
{
    for (const auto& [code, theirs] : *other.packages_) {
        if (Package* ours = packages_->findValue(code))
            ours->merge(*theirs);
        else
            setPackage(*theirs, false);
    }
}

void PackageStore::reset(bool keep)
{
    for (const auto& entry : *packages_) {
        // Without keep, every package is cleared; with keep, only those whose keepsOnReset is
        // false are cleared, so the default of true spares a package.
        if (!keep || !entry.second->keepsOnReset())
            entry.second->clear();
    }
}

void PackageStore::closePackages()
{
    for (const auto& entry : *packages_)
        entry.second->close();
}

void PackageStore::touch()
{
    timeStamp_.setToNow();
}

void PackageStore::announceAll() const
{
    for (const auto& entry : *packages_)
        announce(entry.first);
}

const DateTime& PackageStore::getTimeStamp() const
{
    return timeStamp_;
}

const PackageList& PackageStore::getPackages() const
{
    return *packages_;
}

std::unique_ptr<MemoryBlock> PackageStore::saveToMemoryBlock(const TypeList* codes, bool* written) const
{
    auto block = std::make_unique<MemoryBlock>();
    bool allWritten = true;
    {
        DataBufferOut stream;
        stream.setTarget(*block);
        XMLWriter writer(&stream);
        // Null pointers from codes that are not stored are skipped without counting as failed
        // writes; the filter is not consulted.
        auto writePackage = [&](Package* package) {
            if (package != nullptr && !writer.write(*package, false, false, false, false))
                allWritten = false;
        };
        if (codes == nullptr) {
            for (const auto& entry : *packages_)
                writePackage(entry.second);
        } else {
            for (std::uint32_t code : *codes)
                writePackage(packages_->findValue(code));
        }
        stream.flush();
    }
    if (written != nullptr)
        *written = allWritten;
    return block;
}

bool PackageStore::loadFromMemoryBlock(const MemoryBlock& block, bool publish)
{
    // An empty block reads as a reset: every package is cleared, the time stamp moves to now, and
    // the answer is true.
    if (block.getSize() == 0) {
        resetValue();
    } else {
        // A trial read into empty copies of the packages that this store reads; only when it
        // succeeds is the block read for real, so a bad block never leaves packages half-read.
        std::unique_ptr<PackageStore> trial = cloneEmpty();
        // The trial keeps only the packages the filter accepts; having no filter of its own, it
        // reads every tag that matches one of them.
        for (const auto& [code, package] : *packages_) {
            if (!accepts(*package))
                trial->packages_->erase(code);
        }
        if (!trial->readBlock(block))
            return false;
        // The real read starts from cleared packages, so a package absent from the block ends at
        // its defaults.
        for (const auto& entry : *packages_)
            entry.second->clear();
        // Should the real read still fail, the store is reset rather than left partly read.
        if (!readBlock(block))
            resetValue();
    }
    if (publish)
        announceAll();
    return true;
}

bool PackageStore::readBlock(const MemoryBlock& block)
{
    DataBufferIn stream(block, utf8);
    XMLReader reader(&stream);
    return reader.read(*this);
}

bool PackageStore::accepts(const Package& package) const
{
    return !filter_ || filter_->accept(package);
}

const char* PackageStore::getTag() const
{
    return name_ != nullptr ? name_ : "";
}

std::uint64_t PackageStore::getChildCount() const
{
    return packages_->size();
}

bool PackageStore::hasAttributes() const
{
    return false;
}

ShippingPtr PackageStore::makeChild(std::uint64_t index, bool)
{
    if (index >= packages_->size())
        return nullptr;
    // Walks the code-ordered map to the index-th entry; a rejected package still counts in
    // getChildCount but yields null here.
    Package* package = std::next(packages_->begin(), static_cast<std::ptrdiff_t>(index))->second;
    if (!accepts(*package))
        return nullptr;
    return std::make_unique<XMLAssemblyProxy>(package);
}

void PackageStore::resetValue()
{
    for (const auto& entry : *packages_)
        entry.second->clear();
    touch();
}

}  // namespace orvanta
