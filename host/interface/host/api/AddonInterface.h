#pragma once

// The host's add-on interface: what an add-on library and the host exchange.
// An add-on exports exactly two C-linkage functions: the host hands its
// function table to the first and takes the add-on's entry table from the
// second. From then on the add-on calls the host through the table's generic
// request function (a four-character selector, two parameter records, a
// 32-bit result, 0 for success) and the host calls the add-on back through its
// entry handlers and the handlers the add-on installs.

#include "host/gsroot/Resources.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

namespace API {

/// A four-character request selector.
using Selector = std::uint32_t;
/// A host result code: 0 for success.
using ErrorCode = std::int32_t;

/// The host's handle of one loaded add-on; opaque to the add-on.
struct Context;

/// The generic request function: selector, two parameter records (their
/// layouts per selector are in RequestRecords.h).
using RequestFunction = ErrorCode (*)(Context* context, Selector selector, void* parameter1, void* parameter2);

/// The host's function table handed to an add-on.
struct HostTable {
    std::uint32_t size = sizeof(HostTable);
    Context* context = nullptr;
    RequestFunction request = nullptr;
};

/// What the check-environment handler reads and fills.
struct EnvironmentRecord {
    /// 1: the host asks the add-on to describe itself.
    std::int32_t requestKind = 1;
    /// The add-on's name, filled by the add-on.
    GS::UniString addonName;
    /// The add-on's description, filled by the add-on.
    GS::UniString addonDescription;
};

/// Add-on types answered by check environment: 0 does not run, 2 a normal add-on.
constexpr std::int32_t AddonTypeNone = 0;
constexpr std::int32_t AddonTypeNormal = 2;

using CheckEnvironmentHandler = std::int32_t (*)(EnvironmentRecord* environment);
using RegisterInterfaceHandler = std::int32_t (*)();
using InitialiseHandler = std::int32_t (*)();
using FreeDataHandler = std::int32_t (*)();

/// The add-on's entry table, filled by the add-on.
struct EntryTable {
    std::uint32_t size = sizeof(EntryTable);
    CheckEnvironmentHandler checkEnvironment = nullptr;
    RegisterInterfaceHandler registerInterface = nullptr;
    InitialiseHandler initialise = nullptr;
    FreeDataHandler freeData = nullptr;
    /// The add-on's own resources, read by the host for the add-on that asks.
    GSResModule resources = nullptr;
};

}  // namespace API

extern "C" {
/// Takes the host's function table; answers 0 when it is usable.
using ImportHostTableFunction = std::int32_t (*)(const API::HostTable* table);
/// Fills the add-on's entry table; answers 0 on success.
using ExportEntryTableFunction = std::int32_t (*)(API::EntryTable* table);
}

namespace API {

/// The exported names of the two functions.
constexpr const char* ImportHostTableName = "OrvantaAddonImportHostTable";
constexpr const char* ExportEntryTableName = "OrvantaAddonExportEntryTable";

}  // namespace API
