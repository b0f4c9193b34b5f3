#pragma once

namespace orvanta {

/// The library of loaded library parts; here only its global registry of
/// library-part source creators.
class Library {
public:
    /// Makes the global creator registry (again empty when it existed).
    static void initCreators();
    /// Deletes the global creator registry.
    static void clearCreators();
    /// Answers whether the registry exists.
    static bool hasCreators();
};

}  // namespace orvanta
