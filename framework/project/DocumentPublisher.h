#pragma once

// The base of the navigator entries that a publisher set publishes: the set
// roots, their folders and their targets.

namespace orvanta {

/// A navigator entry of the publisher sets.
class DocumentPublisher {
public:
    DocumentPublisher() = default;
    DocumentPublisher(const DocumentPublisher&) = default;
    DocumentPublisher& operator=(const DocumentPublisher&) = default;
    virtual ~DocumentPublisher() = default;
};

}  // namespace orvanta
