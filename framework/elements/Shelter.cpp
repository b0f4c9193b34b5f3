#include "elements/Shelter.h"

namespace orvanta {

Shelter::~Shelter() = default;

}  // namespace orvanta
