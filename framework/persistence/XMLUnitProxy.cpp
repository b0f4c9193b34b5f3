/*
 * Forwards each unit call except setTag to a target unit it does not own, letting that unit be
 * handed out as a deletable child. The target must outlive the proxy and be non-null: calls
 * dereference it unchecked.
 */
#include "persistence/XMLUnitProxy.h"

namespace orvanta {

XMLUnitProxy::XMLUnitProxy(XMLUnit* target) : target_(target) {}

XMLUnit* XMLUnitProxy::getTarget() const
{
    return target_;
}

void XMLUnitProxy::setEnabled(bool enabled)
{
    target_->setEnabled(enabled);
}

void XMLUnitProxy::clear()
{
    target_->clear();
}

void XMLUnitProxy::resetValue()
{
    target_->resetValue();
}

bool XMLUnitProxy::finishRead()
{
    return target_->finishRead();
}

bool XMLUnitProxy::readEmpty()
{
    return target_->readEmpty();
}

bool XMLUnitProxy::isEnabled() const
{
    return target_->isEnabled();
}

bool XMLUnitProxy::readText(const String& text)
{
    return target_->readText(text);
}

bool XMLUnitProxy::writeText(String& out)
{
    return target_->writeText(out);
}

bool XMLUnitProxy::isAttribute() const
{
    return target_->isAttribute();
}

void XMLUnitProxy::setAttribute(bool attribute)
{
    target_->setAttribute(attribute);
}

const char* XMLUnitProxy::getTag() const
{
    return target_->getTag();
}

const char* XMLUnitProxy::getPrefix() const
{
    return target_->getPrefix();
}

// Renaming is ignored, so getTag keeps answering the target's own tag.
void XMLUnitProxy::setTag(const char*) {}

}  // namespace orvanta
