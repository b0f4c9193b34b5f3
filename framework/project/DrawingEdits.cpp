// Deleting elements and the host's element tools (lock, unlock, group ...).

#include "api/ElementRecords.h"
#include "environment/Host.h"
#include "project/Drawing.h"
#include "project/ElementLinkList.h"

#include <cstring>
#include <vector>

namespace orvanta {

namespace {

constexpr std::int32_t DeleteSelector = 'DELM';
constexpr std::int32_t ChangeSelector = 'MELM';
constexpr std::int32_t ObserveSelector = 'OBSV';
constexpr std::int32_t AlreadyObserved = static_cast<std::int32_t>(0x810600DE);
constexpr std::int32_t NotObserved = static_cast<std::int32_t>(0x810600DF);

API::GuidList toGuidList(const std::vector<API::GuidRecord>& guids)
{
    API::GuidList list;
    list.guids = guids.empty() ? nullptr : guids.data();
    list.count = static_cast<std::int32_t>(guids.size());
    return list;
}

}  // namespace

bool Drawing::deleteElement(const ElementLink& link)
{
    if (!activate())
        return false;
    const std::vector<API::GuidRecord> guids{Host::toGuidRecord(link.getGuid())};
    API::GuidList list = toGuidList(guids);
    setLastError(Host::request(DeleteSelector, &list));
    return getLastError() == API::NoError;
}

bool Drawing::deleteElements(ElementLinkList& links)
{
    if (!activate())
        return false;
    const std::vector<API::GuidRecord> guids = links.toGuidArray(false);
    API::GuidList list = toGuidList(guids);
    setLastError(Host::request(DeleteSelector, &list));
    return getLastError() == API::NoError;
}

bool Drawing::deleteElements(const ElementLinkList& links)
{
    // The host's refusal is reported, as for a list given directly.
    ElementLinkList copy(links);
    return deleteElements(copy);
}

bool Drawing::sendElementTool(std::int32_t code, const ElementLinkList& links)
{
    if (!activate())
        return false;
    const std::vector<API::GuidRecord> guids = links.toGuidArray(false);
    API::GuidList list = toGuidList(guids);
    std::int32_t zero = 0;
    setLastError(Host::request(code, &list, &zero));
    return getLastError() == API::NoError;
}

bool Drawing::groupElements(ElementLinkList& links)
{
    return sendElementTool('GRUP', links);
}

bool Drawing::groupElements(const ElementLinkList& links)
{
    return sendElementTool('GRUP', links);
}

bool Drawing::ungroupElements(const ElementLinkList& links)
{
    return sendElementTool('UGRP', links);
}

bool Drawing::lockElements(ElementLinkList& links)
{
    return sendElementTool('LOCK', links);
}

bool Drawing::lockElements(const ElementLinkList& links)
{
    return sendElementTool('LOCK', links);
}

bool Drawing::unlockElements(ElementLinkList& links)
{
    return sendElementTool('ULCK', links);
}

bool Drawing::unlockElements(const ElementLinkList& links)
{
    return sendElementTool('ULCK', links);
}

bool Drawing::applyTool(std::int32_t code, const ElementLinkList& links)
{
    return sendElementTool(code, links);
}

bool Drawing::rewriteLayer(const ElementLink& link)
{
    if (!activate())
        return false;
    API::Element record{};
    record.header = link.getElemHead();
    record.header.layerIndex = link.getLayerIndex();
    API::Element mask{};
    std::memset(&mask.header.layerIndex, 0xFF, sizeof mask.header.layerIndex);
    API::ElementChange change;
    change.mask = &mask;
    setLastError(Host::request(ChangeSelector, &record, &change));
    return getLastError() == API::NoError;
}

bool Drawing::setObserved(const ElementLink& link, bool on)
{
    API::GuidRecord guid = Host::toGuidRecord(link.getGuid());
    bool attach = on;
    const std::int32_t code = Host::request(ObserveSelector, &guid, &attach);
    return code == API::NoError || code == (on ? AlreadyObserved : NotObserved);
}

}  // namespace orvanta
