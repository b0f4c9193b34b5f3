#pragma once

#include <cstdint>
#include <memory>

#include "persistence/HostType.h"
#include "persistence/XMLAssembly.h"

namespace orvanta {

/// A host kind and version, shipped as one empty-element tag with the attributes "host" and
/// "version" (each left out when 0).
class PlatformSignature : public XMLAssembly {
public:
    /// A signature of host and version named tag (null: "signature").
    explicit PlatformSignature(const HostType& host = HostType(0), std::int16_t version = 0, const char* tag = nullptr);
    /// Copies host kind, version and tag.
    PlatformSignature(const PlatformSignature& other);
    /// Copies host kind, version and tag.
    PlatformSignature& operator=(const PlatformSignature& other);

    /// Looks up "host" or "version"; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// A new signature with the same host kind, version and tag.
    virtual std::unique_ptr<PlatformSignature> clone() const;

    /// True when host kinds and versions are equal.
    bool matches(const PlatformSignature& other) const;
    /// The host kind's text, a blank and the version ("ArchiCAD 24").
    String getText() const;
    /// Orders by host kind, then by version.
    bool operator<(const PlatformSignature& other) const;

    /// Answers the host kind.
    const HostType& getHost() const;
    /// Answers the version.
    std::int16_t getVersion() const;

    /// Answers the tag, or "signature".
    const char* getTag() const override;
    /// Answers 2: "host" and "version".
    std::uint64_t getChildCount() const override;
    /// Both children are attributes: null unless attributesOnly is set.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Host kind 0 and version 0.
    void resetValue() override;

private:
    HostType host_;
    std::int16_t version_;
    const char* tag_;
};

}  // namespace orvanta
