#include "project/Library.h"

namespace orvanta {

namespace {

bool creatorsReady = false;

}  // namespace

Library::Library(Project* project, std::int32_t kind) : project(project), kind(kind) {}

Library::~Library() = default;

void Library::reset() {}

String Library::getTypeName() const
{
    return String("Library");
}

void Library::initCreators()
{
    creatorsReady = true;
}

void Library::clearCreators()
{
    creatorsReady = false;
}

bool Library::hasCreators()
{
    return creatorsReady;
}

}  // namespace orvanta
