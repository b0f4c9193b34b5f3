#pragma once

// A library part with parameters and scripts (doors, windows, skylights,
// objects, lamps, labels, zone stamps, properties): a source that is also the
// part's parameter memo and its section memo. Its parameters load from the
// library's defaults on first use; its sections from the host's part.

#include "parameters/ComponentParameterMemo.h"
#include "parameters/ComponentResourceMemo.h"
#include "project/ComponentSource.h"

namespace orvanta {

/// The base of the parametric library-part sources.
class ParametricSource : public ComponentSource, public ComponentParameterMemo, public ComponentResourceMemo {
public:
    /// A source of record and link (see ComponentSource).
    ParametricSource(const API::LibraryPart& record, const ComponentLink& link);
    /// A source of link alone (see ComponentSource).
    explicit ParametricSource(const ComponentLink& link);
    /// Copies the record, the parameters and the sections.
    ParametricSource(const ParametricSource& other);
    ~ParametricSource() override;

    /// Answers the link's index.
    std::int32_t getIndex() const override;
    /// Also compares the parameters and the sections.
    bool isSameAs(const ComponentSource& other) const override;

    /// Answers the source's link (the parameter part's library part).
    ComponentLink getComponentLink() const override;
    /// Names the library part itself (its index) and sets useDefault.
    void fillHostReference(API::ParameterEditTarget& record, bool& useDefault) const override;
    /// Loads the parameters (mask 4) from the library's defaults of the
    /// part: a source's parameters are the part's own.
    void loadPart(std::uint64_t mask, ElementMemoStore*& store) override;
    /// Answers the link's index.
    std::int32_t getPartIndex() const override;
    /// Answers the value of the length parameter "A" (0 without one).
    double getSizeA() override;
    /// Answers the value of the length parameter "B" (0 without one).
    double getSizeB() override;
    /// Answers the host record.
    const API::LibraryPart& getPartRecord() const override;

    /// A new handle of the parameters for the host's part set-up (owned by
    /// the caller), or null when there are none or they cannot be written.
    GSHandle makeParameterHandle();
};

}  // namespace orvanta
