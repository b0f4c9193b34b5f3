#pragma once

namespace orvanta {

/// The attribute specification; here only its global registry of attribute
/// creators.
class Specification {
public:
    /// Makes the global creator registry (again empty when it existed).
    static void initCreators();
    /// Deletes the global creator registry.
    static void clearCreators();
    /// Answers whether the registry exists.
    static bool hasCreators();
};

}  // namespace orvanta
