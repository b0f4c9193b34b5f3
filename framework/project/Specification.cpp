#include "project/Specification.h"

namespace orvanta {

namespace {

bool creatorsReady = false;

}  // namespace

void Specification::initCreators()
{
    creatorsReady = true;
}

void Specification::clearCreators()
{
    creatorsReady = false;
}

bool Specification::hasCreators()
{
    return creatorsReady;
}

}  // namespace orvanta
