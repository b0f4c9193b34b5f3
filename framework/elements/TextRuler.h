#pragma once

// The paragraph settings of a styled text: justification, indents, line
// spacing and tabs, as a host paragraph record holds them.

#include "host/api/ElementRecords.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// The ruler of a paragraph.
class TextRuler {
public:
    /// Left justified, no indents, single spacing, no tabs.
    TextRuler() = default;
    /// The ruler settings and tabs of a host paragraph record.
    explicit TextRuler(const API::ParagraphRecord& paragraph);

    /// Answers whether every setting and tab agrees.
    bool operator==(const TextRuler& other) const;
    bool operator!=(const TextRuler& other) const { return !(*this == other); }

    /// Writes the ruler settings and a new tab array (owned by the record
    /// from then on; none without tabs) into paragraph.
    void writeParagraph(API::ParagraphRecord& paragraph) const;

    /// The host justification code.
    std::int32_t justification = 0;
    double firstIndent = 0.0;
    double indent = 0.0;
    double rightIndent = 0.0;
    /// Line spacing; 1 is single.
    double spacing = 1.0;
    std::vector<API::TabRecord> tabs;
};

}  // namespace orvanta
