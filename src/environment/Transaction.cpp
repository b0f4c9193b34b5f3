/*
 * Implements a named transaction whose number is set from outside; it can always start and ignores
 * how it finished.
 */
#include "environment/Transaction.h"

namespace orvanta {

Transaction::Transaction(const String& name) : name(name) {}

Transaction::~Transaction() = default;

void Transaction::setNumber(std::uint32_t value)
{
    number = value;
}

bool Transaction::canStart()
{
    return true;
}

void Transaction::finished(bool) {}

}  // namespace orvanta
