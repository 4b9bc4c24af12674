/*
 * Words and throws the Miss for an empty Ref or a List index out of range.
 */
#include "engine/scene/ref.h"

#include <fmt/core.h>

namespace kb {

void throwEmptyRef(const std::type_info& pointerType, const Life* life) {
    const std::string type = typeName(pointerType);
    // A default Ref has no Life, so this test must come before the reads of sought.
    if (!life) throw Miss(fmt::format("unset reference to {}", type));
    if (life->sought.empty()) throw Miss(fmt::format("reference to a destroyed {}", type));
    throw Miss(fmt::format("no {} found for \"{}\"", type, life->sought));
}

void throwOutsideList(std::ptrdiff_t index, std::size_t size) {
    throw Miss(fmt::format("index {} outside a list of {}", index, size));
}

}  // namespace kb
