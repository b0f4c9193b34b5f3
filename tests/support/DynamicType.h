#pragma once

#include <typeinfo>

namespace testsupport {

/// The dynamic type of object. Taking the object as an argument keeps a
/// dereference of a smart pointer out of typeid's operand, where clang warns
/// that its evaluation has side effects.
template <typename T>
const std::type_info& dynamicType(const T& object)
{
    return typeid(object);
}

}  // namespace testsupport
