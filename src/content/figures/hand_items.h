#pragma once

#include "content/figures/figure_kit.h"

namespace kb {

/// What the driver can hold in the right hand, by visual index: 0 an apple, 1 a bottle of water. All start hidden.
List<Ref<Object>> addItemsInHand(const Figure& figure);

}  // namespace kb
