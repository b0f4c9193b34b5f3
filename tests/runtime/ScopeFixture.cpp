/*
 * Builds the in-process add-on and the per-test fixture used by the scope tests. createScopes and
 * destroyScopes are exported through scopeEntry and the import and export functions, and they make
 * and free one ScopeAddon, held in scopeAddon. That add-on's setUp registers three NumberPackages,
 * one for each scope. Scopes::SetUp makes a fresh host root folder and then start attaches and
 * starts the library; TearDown unloads it, resets the static flags, disconnects the host and
 * deletes the folder. NumberPackage exposes its number as the one child "value", and FailingNumber
 * lets a test make that child fail to write.
 */
#include "ScopeFixture.h"

#include "host/dg/Alert.h"
#include "runtime/AddonProjectSub.h"
#include "runtime/EntryHandlers.h"
#include "runtime/Host.h"
#include "host/gsroot/DebugOutput.h"
#include "host/io/FileSystem.h"
#include "persistence/PackageStore.h"
#include "persistence/XMLTypeProxy.h"
#include "support/HostRoot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

extern const GS::ResourceModule addonResources;

namespace envtest {

namespace {

// Set only between createScopes and destroyScopes. Scopes::addon dereferences it, so it can be
// used only while the library is started.
ScopeAddon* scopeAddon = nullptr;

// A number that refuses to be written.
class FailingNumber : public orvanta::XMLTypeProxy<std::int32_t> {
public:
    using XMLTypeProxy::XMLTypeProxy;
    // Answering false makes writing the number fail; makeChild uses this class when failWrite is
    // set.
    bool writeText(orvanta::String&) override { return false; }
};

std::int32_t createScopes()
{
    // The framework is initialised before the add-on exists. The add-on is handed to Host before
    // setUp registers its packages.
    orvanta::initialiseFramework(true);
    scopeAddon = new ScopeAddon;
    orvanta::Host::setAddon(scopeAddon);
    scopeAddon->setUp();
    return 0;
}

std::int32_t destroyScopes()
{
    // The add-on is deleted before the host's pointer to it is cleared. The library's result is
    // whatever terminateFramework answers.
    delete scopeAddon;
    scopeAddon = nullptr;
    orvanta::Host::setAddon(nullptr);
    return orvanta::terminateFramework();
}

const orvanta::AddonEntry scopeEntry{"Scopes", 32526, &createScopes, &destroyScopes, &addonResources};

std::int32_t importScopes(const API::HostTable* table)
{
    return orvanta::importHostTable(table);
}

std::int32_t exportScopes(API::EntryTable* table)
{
    return orvanta::exportEntryTable(table, scopeEntry);
}

}  // namespace

bool ScopeAddon::keepVersionOfNext = false;
bool ScopeAddon::usesPresetsOfNext = false;
bool ScopeAddon::usesZoomImagesOfNext = false;

void NumberPackage::merge(const orvanta::Package& other)
{
    // Keeps the larger of the two numbers, so 2 merged with 5 gives 5 and 5 merged with 2 stays 5.
    // A package of any other type leaves value unchanged.
    if (const auto* number = dynamic_cast<const NumberPackage*>(&other))
        value = std::max(value, number->value);
}

orvanta::ShippingPtr NumberPackage::makeChild(std::uint64_t index, bool attributesOnly)
{
    // There is only child 0, and it has no attribute form, so any other index, or a request for
    // attributes only, answers null.
    if (index != 0 || attributesOnly)
        return nullptr;
    if (failWrite)
        return std::make_unique<FailingNumber>(&value, "value");
    return std::make_unique<orvanta::XMLTypeProxy<std::int32_t>>(&value, "value");
}

orvanta::ShippingPtr NumberPackage::getChild(const orvanta::String& name, const orvanta::String&)
{
    // Any tag other than "value" answers null, and the prefix is ignored.
    return name == "value" ? makeChild(0, false) : nullptr;
}

ScopeAddon::ScopeAddon() : identity(orvanta::String(" Halden Tools\tMigration "), orvanta::String("Scopes"))
{
    // keeper is subscribed for the add-on's whole life, from the constructor to the destructor.
    subscribe(&keeper);
}

ScopeAddon::~ScopeAddon()
{
    unsubscribe(&keeper);
}

const orvanta::AddonIdentity& ScopeAddon::getIdentity() const
{
    return identity;
}

orvanta::String ScopeAddon::getVersion() const
{
    return orvanta::String("1.03");
}

orvanta::String ScopeAddon::getBuild() const
{
    return orvanta::String("16");
}

void ScopeAddon::setUp()
{
    // The second argument is the scope and the third NumberPackage argument is the starting
    // number, so the project, first and second scopes start at 1, 2 and 3.
    registerPackage(NumberPackage('PRJA', "projectNumber", 1), 0);
    registerPackage(NumberPackage('USRA', "firstNumber", 2), 1);
    registerPackage(NumberPackage('USRB', "secondNumber", 3), 2);
}

NumberPackage& ScopeAddon::number(std::uint32_t code, std::int32_t scope)
{
    // Scope 0 is looked up among the project's packages; every other scope is looked up by code
    // and scope.
    orvanta::Package* package = scope == 0 ? getProjectPackage(code) : getPackage(code, scope);
    EXPECT_NE(package, nullptr);
    return dynamic_cast<NumberPackage&>(*package);
}

void Scopes::SetUp()
{
    root = testsupport::makeHostRoot("scopes");
    start();
}

void Scopes::TearDown()
{
    stop();
    // Members such as keepVersion copy these flags when the add-on is constructed. Resetting them
    // here keeps one test's settings from reaching the next test's add-on.
    ScopeAddon::keepVersionOfNext = false;
    ScopeAddon::usesPresetsOfNext = false;
    ScopeAddon::usesZoomImagesOfNext = false;
    orvanta::Host::connect(nullptr);
    std::filesystem::remove_all(root);
}

void Scopes::start()
{
    DG::AlertScript::Clear();
    GS::DebugOutput::Clear();
    module = host.attach("scopes", &importScopes, &exportScopes);
    ASSERT_TRUE(host.start(module));
    // The notification handler is installed once per library; this test
    // program starts many add-ons, so a later one takes it over by hand.
    if (module->notificationHandler == nullptr) {
        module->notificationHandler = &orvanta::AddonProjectSub::notificationHandler;
        // A mask with every bit set passes every notification to the handler.
        module->notificationMask = 0xFFFFFFFFu;
    }
}

void Scopes::stop()
{
    // With no module loaded this does nothing beyond clearing module, so stop may run before
    // TearDown calls it again.
    if (module != nullptr)
        host.unload(module);
    module = nullptr;
}

ScopeAddon& Scopes::addon()
{
    return *scopeAddon;
}

std::string Scopes::takeDebug()
{
    return GS::DebugOutput::Take();
}

std::string Scopes::preferencePath(std::int32_t scope) const
{
    // Scope 1 uses special folder kind 5 and every other scope uses kind 14. Both paths end in the
    // same fixed file name under "Orvanta".
    const std::int32_t kind = scope == 1 ? 5 : 14;
    return root + "/" + IO::FileSystem::GetSpecialFolderName(kind) +
           "/Orvanta/com.orvantagroup.halden_tools_migration.xml";
}

std::string Scopes::readFile(const std::string& path)
{
    // If the file is missing, the stream is never opened and nothing is copied, so the answer is
    // "".
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void Scopes::writeFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Truncating replaces whatever the file held before.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

}  // namespace envtest
