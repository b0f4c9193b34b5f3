// The framework's global registries, made when an add-on starts and deleted
// when it stops (declared in runtime/EntryHandlers.h). They belong to the
// folders above the runtime, so they are made here, above them.

#include "interface/InterfacePanel.h"
#include "project/Drawing.h"
#include "project/Library.h"
#include "project/Specification.h"
#include "runtime/EntryHandlers.h"

namespace orvanta {

std::int32_t initialiseFramework(bool skipElementCreators)
{
    InterfacePanel::createRegistry();
    Library::initCreators();
    Specification::initCreators();
    Drawing::initCreators(skipElementCreators);
    return 0;
}

std::int32_t terminateFramework()
{
    Drawing::clearCreators();
    Specification::clearCreators();
    Library::clearCreators();
    InterfacePanel::deleteRegistry();
    return 0;
}

}  // namespace orvanta
