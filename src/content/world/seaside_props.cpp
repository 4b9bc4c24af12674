// The small things round the seaside that come to life as the player's car comes by.

#include "content/world/seaside_parts.h"

namespace kb::seaside {

void addProps(Object& /*parent*/, Scenery& /*scenery*/, const world::SiteContext& /*site*/) {}

}  // namespace kb::seaside
