#include "content/city/city_scenery.h"

namespace kb::city {

void addDistricts(Scenery& /*scenery*/, const StreetNetwork& /*streets*/) {}

}  // namespace kb::city
