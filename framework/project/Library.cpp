#include "project/Library.h"

namespace orvanta {

namespace {

bool creatorsReady = false;

}  // namespace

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
