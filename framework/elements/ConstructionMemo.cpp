/*
 * Moves a composite's skins and separator lines between the memo's own lists of Core and Edge
 * objects and the host's definition memo handles. loadFrom byte-copies n skin items and n + 1 line
 * items out of the store into new objects, and storeTo writes them back into newly allocated,
 * cleared handles. Every list accessor calls ensureLoaded(MemoMask) first, so the lists are read
 * on first use. Copying a memo builds new lists from the other memo's lists through copyList.
 */
#include "elements/ConstructionMemo.h"

#include "attributes/Fill.h"
#include "attributes/Material.h"
#include "elements/MemoStore.h"

#include <cstring>

namespace orvanta {

namespace {

// A missing list stays missing; otherwise the new list is copy-constructed from the other one.
template <typename List>
std::unique_ptr<List> copyList(const std::unique_ptr<List>& list)
{
    return list != nullptr ? std::make_unique<List>(*list) : nullptr;
}

// Counts only whole items, so trailing bytes are dropped: a 100-byte handle of 24-byte items
// counts 4.
std::size_t itemCount(GSHandle handle, std::size_t itemBytes)
{
    return static_cast<std::size_t>(BMGetHandleSize(handle)) / itemBytes;
}

// A new handle of count items, released from the slot's previous handle.
GSHandle* freshSlot(GSHandle* slot, std::size_t bytes)
{
    // The slot's old handle is killed before allocating, so storing twice does not keep the first
    // handle. The answer is null only when a nonzero size could not be allocated; a zero-size
    // request is accepted even if it gives no handle.
    BMKillHandle(slot);
    *slot = BMAllocateHandle(static_cast<GSSize>(bytes), ALLOCATE_CLEAR, 0);
    return *slot != nullptr || bytes == 0 ? slot : nullptr;
}

}  // namespace

// Value-initialising item zero-fills the host skin item.
ConstructionMemo::Core::Core() : item{} {}

Material ConstructionMemo::Core::getMaterial() const
{
    return Material(AttributeLink(item.buildingMaterial, AttributeType::Material));
}

Fill ConstructionMemo::Core::getCutFill() const
{
    return getMaterial().getCutFill();
}

ConstructionMemo::Edge::Edge() : item{} {}

// Memo(other) carries the loaded flag, so a copy of a loaded memo is not read again.
ConstructionMemo::ConstructionMemo(const ConstructionMemo& other)
    : Memo(other), cores(copyList(other.cores)), edges(copyList(other.edges))
{
}

ConstructionMemo& ConstructionMemo::operator=(const ConstructionMemo& other)
{
    if (this != &other) {
        Memo::operator=(other);
        cores = copyList(other.cores);
        edges = copyList(other.edges);
    }
    return *this;
}

ConstructionMemo::~ConstructionMemo() = default;

bool ConstructionMemo::isPartValid() const
{
    return cores != nullptr && edges != nullptr;
}

bool ConstructionMemo::storeTo(MemoStore& store) const
{
    // The n / n + 1 rule is checked before any handle is touched, so a refused store leaves the
    // store's handles as they were.
    if (!isPartValid() || edges->size() != cores->size() + 1)
        return false;
    const std::size_t count = cores->size();
    // With 3 skins this asks for 3 skin items and 4 line items.
    GSHandle* skinSlot = freshSlot(store.cwall_compItemsSlot(), count * sizeof(API::CompositeSkinItem));
    GSHandle* lineSlot = freshSlot(store.cwall_compLItemsSlot(), (count + 1) * sizeof(API::CompositeLineItem));
    if (skinSlot == nullptr || lineSlot == nullptr)
        return false;
    // The slot points at the handle, and the handle points at the block, hence the double
    // dereference.
    auto* skins = reinterpret_cast<API::CompositeSkinItem*>(**skinSlot);
    auto* lines = reinterpret_cast<API::CompositeLineItem*>(**lineSlot);
    for (std::size_t index = 0; index < count; ++index) {
        std::memcpy(&lines[index], &(*edges)[index]->getItem(), sizeof(API::CompositeLineItem));
        std::memcpy(&skins[index], &(*cores)[index]->getItem(), sizeof(API::CompositeSkinItem));
    }
    // The extra closing line is written after the loop because there is one more line than skins.
    std::memcpy(&lines[count], &edges->back()->getItem(), sizeof(API::CompositeLineItem));
    return true;
}

bool ConstructionMemo::loadFrom(MemoStore& store)
{
    // The skins are dropped before any check, so every false answer leaves no skin list.
    cores.reset();
    const GSHandle skinHandle = store.cwall_compItems();
    const std::size_t count = itemCount(skinHandle, sizeof(API::CompositeSkinItem));
    if (count == 0)
        return false;
    // The lines are dropped only once skins were found; with no skins the old line list survives.
    edges.reset();
    const GSHandle lineHandle = store.cwall_compLItems();
    // With 2 skins exactly 3 line items are needed; any other count answers false with both lists
    // gone.
    if (itemCount(lineHandle, sizeof(API::CompositeLineItem)) != count + 1)
        return false;
    // Both lists are built locally and swapped in only after every item is read.
    auto newCores = std::make_unique<CoreList>();
    auto newEdges = std::make_unique<EdgeList>();
    newCores->reserve(count);
    newEdges->reserve(count + 1);
    const auto* skins = reinterpret_cast<const API::CompositeSkinItem*>(*skinHandle);
    const auto* lines = reinterpret_cast<const API::CompositeLineItem*>(*lineHandle);
    for (std::size_t index = 0; index < count; ++index) {
        API::CompositeLineItem line;
        // Each item is copied out of the handle so the Core and Edge hold their own bytes, apart
        // from the store's memory.
        std::memcpy(&line, &lines[index], sizeof line);
        newEdges->push_back(new Edge(line));
        API::CompositeSkinItem skin;
        std::memcpy(&skin, &skins[index], sizeof skin);
        newCores->push_back(new Core(skin));
    }
    API::CompositeLineItem last;
    std::memcpy(&last, &lines[count], sizeof last);
    newEdges->push_back(new Edge(last));
    cores = std::move(newCores);
    edges = std::move(newEdges);
    setLoaded(true);
    return true;
}

// Without a list after loading, the count is 0 rather than an error.
std::int32_t ConstructionMemo::getCoreCount()
{
    ensureLoaded(MemoMask);
    return cores != nullptr ? static_cast<std::int32_t>(cores->size()) : 0;
}

ConstructionMemo::Core* ConstructionMemo::getCore(std::int32_t index)
{
    ensureLoaded(MemoMask);
    // A negative or past-the-end index gives null.
    if (cores == nullptr || index < 0 || static_cast<std::size_t>(index) >= cores->size())
        return nullptr;
    return (*cores)[static_cast<std::size_t>(index)];
}

std::int32_t ConstructionMemo::getEdgeCount()
{
    ensureLoaded(MemoMask);
    return edges != nullptr ? static_cast<std::int32_t>(edges->size()) : 0;
}

ConstructionMemo::Edge* ConstructionMemo::getEdge(std::int32_t index)
{
    ensureLoaded(MemoMask);
    if (edges == nullptr || index < 0 || static_cast<std::size_t>(index) >= edges->size())
        return nullptr;
    return (*edges)[static_cast<std::size_t>(index)];
}

const ConstructionMemo::Edge* ConstructionMemo::getEdge(std::int32_t index) const
{
    // Casts away const to reuse the loading path, so even a const read may load the memo.
    return const_cast<ConstructionMemo*>(this)->getEdge(index);
}

bool ConstructionMemo::setCore(Core* skin, std::int32_t index)
{
    ensureLoaded(MemoMask);
    if (cores == nullptr || index < 0 || static_cast<std::size_t>(index) >= cores->size())
        return false;
    Core*& slot = (*cores)[static_cast<std::size_t>(index)];
    // Passing the pointer already in the slot keeps it; without this check it would be deleted and
    // then stored.
    if (slot != skin) {
        delete slot;
        slot = skin;
    }
    return true;
}

// Replaces both lists as given and leaves the loaded flag unchanged.
void ConstructionMemo::setLists(std::unique_ptr<CoreList> newCores, std::unique_ptr<EdgeList> newEdges)
{
    cores = std::move(newCores);
    edges = std::move(newEdges);
}

}  // namespace orvanta
