/*
 * Loads an add-on from a shared library or from two linked-in functions and runs the table
 * handshake with it. openLibrary resolves both functions and hands them to fromFunctions, then
 * keeps the library handle for the destructor to close; exchangeTables then hands the add-on a
 * host table whose context points back at the driver and this module.
 */
#include "standin/AddonModule.h"

#include <dlfcn.h>

namespace API {

std::unique_ptr<AddonModule> AddonModule::openLibrary(const std::string& path, std::string* error)
{
    // The host loads add-ons by file: a bare name is a file in the current
    // folder, never one found on the system's library path.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW resolves every symbol at load, so a missing one fails here rather than at a later
    // call; RTLD_LOCAL keeps one add-on's symbols from resolving another's.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        if (error != nullptr)
            *error = dlerror();
        return nullptr;
    }
    auto importTable = reinterpret_cast<ImportHostTableFunction>(dlsym(library, ImportHostTableName));
    auto exportTable = reinterpret_cast<ExportEntryTableFunction>(dlsym(library, ExportEntryTableName));
    if (importTable == nullptr || exportTable == nullptr) {
        if (error != nullptr)
            *error = path + ": not an add-on (the two exported functions are missing)";
        // The library is closed before answering null, so a rejected file stays unloaded.
        dlclose(library);
        return nullptr;
    }
    const std::size_t slash = path.find_last_of('/');
    // The module is named by the file name after the last slash: "lib/foo.so" gives "foo.so".
    std::unique_ptr<AddonModule> module =
        fromFunctions(slash == std::string::npos ? path : path.substr(slash + 1), importTable, exportTable);
    // Set only here, so modules made by fromFunctions keep a null library and never share one.
    module->library = library;
    return module;
}

std::unique_ptr<AddonModule> AddonModule::fromFunctions(const std::string& name, ImportHostTableFunction importTable,
                                                        ExportEntryTableFunction exportTable)
{
    std::unique_ptr<AddonModule> module(new AddonModule);
    module->name = name;
    module->importTable = importTable;
    module->exportTable = exportTable;
    return module;
}

AddonModule::~AddonModule()
{
    if (library != nullptr)
        dlclose(library);
}

bool AddonModule::exchangeTables(HostDriver* driver, RequestFunction request)
{
    // The host table holds the address of this context, which is why modules cannot be copied and
    // live behind unique_ptr.
    context.driver = driver;
    context.module = this;
    // Both tables are reset before each call so no field from an earlier exchange survives; a
    // nonzero answer from either function is a refusal.
    hostTable = HostTable();
    hostTable.context = &context;
    hostTable.request = request;
    if (importTable(&hostTable) != 0)
        return false;
    entryTable = EntryTable();
    if (exportTable(&entryTable) != 0)
        return false;
    return entryTable.checkEnvironment != nullptr && entryTable.registerInterface != nullptr &&
           entryTable.initialise != nullptr && entryTable.freeData != nullptr;
}

}  // namespace API
