/*
 * Keeps per-library state in file-scope variables: the add-on object, a copy of the host's
 * function table, a connected flag and the add-on's resources. connect must run before request can
 * reach the host; until then every request answers ErrNotConnected. The file also converts Guids
 * between the framework's form and the host's sixteen-byte record.
 */
#include "runtime/HostTransport.h"

#include "host/api/RequestRecords.h"

namespace orvanta {

namespace {

// Per library: the add-on, the host's table and the add-on's own resources.
Addon* currentAddon = nullptr;
API::HostTable hostTable;
bool connected = false;
GSResModule ownResources = nullptr;

}  // namespace

Addon* HostTransport::getAddon()
{
    return currentAddon;
}

void HostTransport::setAddon(Addon* addon)
{
    currentAddon = addon;
}

void HostTransport::connect(const API::HostTable* table)
{
    // A table without a request function counts as no table, so request is never sent through a
    // null function pointer.
    connected = table != nullptr && table->request != nullptr;
    hostTable = connected ? *table : API::HostTable();
}

bool HostTransport::isConnected()
{
    return connected;
}

void HostTransport::setResources(GSResModule resources)
{
    ownResources = resources;
}

GSResModule HostTransport::getResources()
{
    return ownResources;
}

std::int32_t HostTransport::request(std::uint32_t selector, void* parameter1, void* parameter2)
{
    if (!connected)
        return API::ErrNotConnected;
    // Exceptions thrown on the host side become ErrGeneral, so none reach the caller.
    try {
        return hostTable.request(hostTable.context, selector, parameter1, parameter2);
    } catch (...) {
        return API::ErrGeneral;
    }
}

Guid HostTransport::toGuid(const API::GuidRecord& record)
{
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    // Bytes 0-7 build the high word and bytes 8-15 the low word, most significant byte first; for
    // example, bytes 01 02 … 08 give high 0x0102030405060708.
    for (int i = 0; i < 8; ++i) {
        high = (high << 8) | record.bytes[i];
        low = (low << 8) | record.bytes[i + 8];
    }
    return Guid(GS::Guid(high, low));
}

API::GuidRecord HostTransport::toGuidRecord(const Guid& guid)
{
    API::GuidRecord record;
    std::uint64_t high = guid.toHost().GetHigh();
    std::uint64_t low = guid.toHost().GetLow();
    // Filling from index 7 downward stores the lowest byte last, so each half is written most
    // significant byte first, which undoes toGuid.
    for (int i = 7; i >= 0; --i) {
        record.bytes[i] = static_cast<std::uint8_t>(high & 0xFF);
        record.bytes[i + 8] = static_cast<std::uint8_t>(low & 0xFF);
        high >>= 8;
        low >>= 8;
    }
    return record;
}

}  // namespace orvanta
