/*
 * Gives the transaction base its name and a new edit manager; in the base, canStart always answers
 * true and finished does nothing.
 */
#include "project/Transaction.h"

#include "project/EditManager.h"

namespace orvanta {

Transaction::Transaction(const String& name) : name(name), editManager(std::make_unique<EditManager>()) {}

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
