#include "project/Drawing.h"

namespace orvanta {

namespace {

bool creatorsReady = false;

}  // namespace

void Drawing::initCreators(bool)
{
    creatorsReady = true;
}

void Drawing::clearCreators()
{
    creatorsReady = false;
}

bool Drawing::hasCreators()
{
    return creatorsReady;
}

}  // namespace orvanta
