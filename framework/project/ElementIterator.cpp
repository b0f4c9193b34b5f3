/*
 * Raises iterator failures as a TracedException whose message is the iterator's type name,
 * demangled where possible, then the operation.
 */
#include "project/ElementIterator.h"

#include <cxxabi.h>

#include <cstdlib>

namespace orvanta {

void iteration::fail(const char* type, const std::type_info& iterator, const char* operation)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(iterator.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw mangled name is kept.
    String message(status == 0 && demangled != nullptr ? demangled : iterator.name());
    std::free(demangled);
    message.append(String(operation));
    throw TracedException(type, message);
}

}  // namespace orvanta
