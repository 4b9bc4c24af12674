/*
 * Pushes mesh vertices in around an impact and later moves them back towards their original
 * places. Both operations pair the two spans by index, so `original` must be at least as long as
 * `vertices`.
 */
#include "presentation/dents.h"

#include <bit>

namespace kb {
namespace {

std::uint64_t placeHash(Vec3 place) {
    std::uint64_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) hash = (hash ^ std::bit_cast<std::uint32_t>(place[axis])) * 0x100000001B3;
    return hash;
}

}  // namespace

float dentVertices(std::span<Vertex> vertices, std::span<const Vertex> original, Vec3 point, Vec3 impact,
                   const DentLimits& limits, std::uint64_t seed) {
    const float radius = limits.damageRadius;
    float moved = 0;
    int count = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec3& position = vertices[i].position;
        const float distanceSquared = lengthSquared(position - point);
        if (distanceSquared >= square(radius)) continue;

        const float distance = std::sqrt(distanceSquared);
        // Seeding by the original position gives vertices that share a place the same jitter, so
        // seams between them do not tear open.
        Random jitter(seed ^ placeHash(original[i].position));
        const Vec3 move = impact * ((radius - distance) / radius) + jitter.direction() * limits.maxVertexFracture;
        // The limit is measured from the original place, so repeated hits cannot add up beyond it.
        position = original[i].position + limitOffset(position + move - original[i].position, limits.maxDisplacement);
        moved += length(move);
        ++count;
    }
    return count > 0 ? moved / static_cast<float>(count) : 0;
}

bool straightenVertices(std::span<Vertex> vertices, std::span<const Vertex> original, float step, float done) {
    bool straight = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec3& position = vertices[i].position;
        position = moveTowards(position, original[i].position, step);
        // Tested after the move, so every vertex still takes its step once one has failed; an
        // empty mesh counts as straight.
        straight = straight && lengthSquared(position - original[i].position) < square(done);
    }
    return straight;
}

Vec3 limitOffset(Vec3 offset, float reach) {
    return lengthSquared(offset) > square(reach) ? normalized(offset) * reach : offset;
}

Vec3 AnglesToVector(Vec3 angles) {
    for (int axis = 0; axis < 3; ++axis) {
        // Brings angles from 0..360 into −180..180: 350 becomes −10, while 180 stays.
        if (angles[axis] > 180) angles[axis] -= 360;
    }
    return angles;
}

}  // namespace kb
