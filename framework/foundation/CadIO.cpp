#include "foundation/CadIO.h"

namespace orvanta {

CadIO::~CadIO() = default;

}  // namespace orvanta
