#pragma once

namespace orvanta {

/// A drawing of the project (an element database); here only its global
/// registry of element creators.
class Drawing {
public:
    /// Makes the global registry of element creators; with
    /// skipFrameworkElements set the framework's own element classes are left
    /// out of it.
    static void initCreators(bool skipFrameworkElements);
    /// Deletes the global registry of element creators.
    static void clearCreators();
    /// Answers whether the registry exists.
    static bool hasCreators();
};

}  // namespace orvanta
