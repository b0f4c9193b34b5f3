#pragma once

// One item of an element's transform list.

namespace orvanta {

/// A transformation of an element; the kinds derive from it.
class Transformation {
public:
    /// Destroys the Transformation.
    virtual ~Transformation() = default;
    /// Answers a new copy, owned by the caller.
    virtual Transformation* clone() const = 0;

protected:
    Transformation() = default;
    Transformation(const Transformation&) = default;
    Transformation& operator=(const Transformation&) = default;
};

}  // namespace orvanta
