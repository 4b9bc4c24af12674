#pragma once

#include <cstdint>

#include "engine/render/mesh_renderer.h"

namespace kb {

/// The dark strips that sliding tyres leave on the ground, drawn by the MeshRenderer on its object, which should stand
/// at the origin. The marks are kept in a ring: once it is full, each new mark takes the place of the oldest. A strip
/// is a chain of marks, each joined to the one before it by a quad.
class SkidMarks : public Component {
public:
    int mostMarks = 1024;
    float groundOffset = 0.02f;  ///< m above the surface, along its normal.
    float minDistance = 0.1f;    ///< m from the strip's last mark, within which no new one is laid.
    float maxJoin = 5;           ///< m; a mark farther than this from the strip's last begins a strip of its own.
    float textureLength = 2;     ///< m of strip along which the texture's v runs from 0 to 1; u runs across it.

    /// Lays a mark `width` metres across at a point of a surface with that normal, the darker the harder the tyre
    /// presses (`pressure`) and slides (`skid`), both 0..1. Given the index of its strip's last mark it joins on; given
    /// -1 it begins a strip. Returns the index to pass next time: the new mark's, or the last one's while the point is
    /// still too near it; -1 if nothing could be laid.
    int add(Vec3 position, Vec3 normal, float pressure, float skid, float width, int previous);

    /// Marks in the ring, and quads drawn between them.
    int markCount() const { return marks_.count(); }
    int quadCount() const;

private:
    struct Mark {
        Vec3 position, normal;
        Vec3 left, right;  ///< The edges, lifted off the ground.
        float width, intensity;
        float along;  ///< m from the start of the strip, for the texture.
        int previous = -1;
        std::uint64_t serial = 0;  ///< Counts up from 1, so that a previous mark overwritten since is not joined.
        std::uint64_t previousSerial = 0;
    };

    void onCreate() override;
    void onAfterFrame() override;
    bool joined(const Mark& mark) const;
    /// Sets its edges square to the way from `from` to `to`.
    void lay(Mark& mark, Vec3 from, Vec3 to) const;
    void rebuild();

    MeshPtr mesh_ = std::make_shared<Mesh>();
    List<Mark> marks_;
    int next_ = 0;
    std::uint64_t serial_ = 0;
    bool changed_ = false;
};

}  // namespace kb
