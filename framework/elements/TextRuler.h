#pragma once

// The paragraph settings of a styled text: a paragraph code, six measures and
// the tab stops, as a host paragraph record holds them. Not a host attribute:
// its link is empty and its type code 0.

#include "attributes/Attribute.h"
#include "foundation/Containers.h"
#include "host/api/ElementRecords.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orvanta {

/// The ruler of a paragraph.
class TextRuler : public Attribute {
public:
    /// One tab stop: the first 16 bytes of a host tab entry.
    class Tab {
    public:
        /// Code 0, value 0.
        Tab() = default;
        /// The code and value of a host tab entry.
        explicit Tab(const API::TabRecord& entry);
        Tab(const Tab& other) = default;
        Tab& operator=(const Tab& other) = default;
        virtual ~Tab() = default;

        /// Writes the code and the value into entry; the rest stays.
        void writeTo(API::TabRecord& entry) const;

        /// The tab's 32-bit code.
        std::int32_t tabCode = 0;
        /// The tab's 8-byte value, copied bit for bit.
        double tabValue = 0.0;
    };

    /// The tab stops, owned.
    class TabList : public Vector<Tab> {};

    /// Number of paragraph measures.
    static constexpr std::size_t MeasureCount = 6;

    /// Code 0, measures 0, 0, 0, 0.003, 0, 0 and an empty tab list.
    TextRuler();
    /// The code, measures and tabs of a host paragraph record; no tab list
    /// when the record has no tab entry.
    explicit TextRuler(const API::ParagraphRecord& paragraph);
    /// A copy with a deep copy of the tab list.
    TextRuler(const TextRuler& other);
    /// Takes other's link, code, measures and a deep copy of its tab list;
    /// assigning itself does nothing.
    TextRuler& operator=(const TextRuler& other);
    ~TextRuler() override;

    /// Answers whether the code, the measures and the tabs agree (an absent
    /// and an empty tab list alike).
    bool operator==(const TextRuler& other) const;
    bool operator!=(const TextRuler& other) const { return !(*this == other); }

    /// Answers the number of tabs (0 without a tab list).
    std::size_t getTabCount() const;
    /// Appends a copy of tab, making the tab list when there is none.
    void addTab(const Tab& tab);

    /// Writes the code and measures into paragraph, and a new tab array
    /// (also without tabs) that the record's owner frees. Throws
    /// "bad_alloc" when the host refuses the array.
    void writeTo(API::ParagraphRecord& paragraph) const;

    /// Answers a new copy, owned by the caller.
    TextRuler* clone() const override;
    /// Answers 0: not a host attribute.
    attribute_id getTypeCode() const override;
    /// Answers null: a ruler is not stored in the host.
    API::Attribute* makeHostRecord() const override;
    /// Answers null.
    API::AttributeDefMemo* makeHostMemo() const override;
    /// Answers the ruler's own zero-filled header record.
    const API::Attribute& getHostRecord() const override;
    /// Answers the ruler's own header record.
    API::Attribute& editHostRecord() override;

    /// The paragraph code.
    std::int32_t paragraphCode = 0;
    /// The six paragraph measures.
    std::array<double, MeasureCount> paragraphMeasures{0.0, 0.0, 0.0, 0.003, 0.0, 0.0};
    /// The tab stops; may be absent.
    std::unique_ptr<TabList> tabList;

private:
    API::Attribute record;
};

}  // namespace orvanta
