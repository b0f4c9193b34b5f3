#pragma once

// The skins and separator lines of a composite structure, held as a memo
// part of the composite and read from (written into) the attribute's host
// definition memo: n skins and n + 1 lines, in the host's order.

#include "host/api/AttributeRecords.h"
#include "elements/Memo.h"
#include "foundation/Containers.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Fill;
class Material;

/// The skins and lines of a composite.
class ConstructionMemo : public Memo {
public:
    /// The mask that selects the part: every part.
    static constexpr std::uint64_t MemoMask = 0x3FFFFFFFBFFFFFFFull;

    /// One skin: the host's skin item, kept byte for byte.
    class Core {
    public:
        /// A zero-filled skin.
        Core();
        /// A copy of a host skin item.
        explicit Core(const API::CompositeSkinItem& item) : item(item) {}
        virtual ~Core() = default;

        /// Answers the building material index.
        std::int16_t getMaterialIndex() const { return item.buildingMaterial; }
        /// Answers the skin flags.
        std::uint16_t getFlags() const { return item.flags; }
        /// Answers the thickness.
        double getThickness() const { return item.thickness; }
        /// Sets the building material index.
        void setMaterialIndex(std::int16_t index) { item.buildingMaterial = index; }
        /// Sets the thickness.
        void setThickness(double value) { item.thickness = value; }
        /// Answers the skin's building material (current Specification).
        Material getMaterial() const;
        /// Answers the cut fill of the skin's building material.
        Fill getCutFill() const;
        /// Answers the host skin item.
        const API::CompositeSkinItem& getItem() const { return item; }

    private:
        API::CompositeSkinItem item;
    };

    /// One separator line: the host's line item, kept byte for byte.
    class Edge {
    public:
        /// A zero-filled line.
        Edge();
        /// A copy of a host line item.
        explicit Edge(const API::CompositeLineItem& item) : item(item) {}
        virtual ~Edge() = default;

        /// Answers the host line item.
        const API::CompositeLineItem& getItem() const { return item; }
        /// Answers the host line item for changing.
        API::CompositeLineItem& editItem() { return item; }

    private:
        API::CompositeLineItem item;
    };

    using CoreList = Vector<Core>;
    using EdgeList = Vector<Edge>;

    /// A memo without lists, not loaded.
    ConstructionMemo() = default;
    /// Copies both lists (when present) and the loaded flag.
    ConstructionMemo(const ConstructionMemo& other);
    /// Copies both lists (when present) and the loaded flag.
    ConstructionMemo& operator=(const ConstructionMemo& other);
    ~ConstructionMemo() override;

    /// Answers whether both lists exist.
    bool isPartValid() const override;
    /// Writes n skins and n + 1 lines into the store's composite fields (any
    /// handles there are released first); false when a list is missing or
    /// the lines are not one more than the skins.
    bool storeTo(MemoStore& store) const override;
    /// Rebuilds both lists from the store's composite fields and marks the
    /// part loaded; false (and no lists) when there is no skin or the lines
    /// are not one more than the skins. No skin leaves the line list as it was.
    bool loadFrom(MemoStore& store) override;

    /// Answers the number of skins (0 without a list); loads the memo first.
    std::int32_t getCoreCount();
    /// Answers skin index (owned by the memo), or null out of range.
    Core* getCore(std::int32_t index);
    /// Answers the number of lines (0 without a list); loads the memo first.
    std::int32_t getEdgeCount();
    /// Answers line index (owned by the memo), or null out of range.
    Edge* getEdge(std::int32_t index);
    /// Answers line index (owned by the memo), or null out of range.
    const Edge* getEdge(std::int32_t index) const;
    /// Replaces skin index by skin, which the memo then owns; out of range
    /// (answer false) the caller keeps skin.
    bool setCore(Core* skin, std::int32_t index);

protected:
    /// Sets both lists (null for none).
    void setLists(std::unique_ptr<CoreList> newCores, std::unique_ptr<EdgeList> newEdges);

private:
    std::unique_ptr<CoreList> cores;
    std::unique_ptr<EdgeList> edges;
};

}  // namespace orvanta
