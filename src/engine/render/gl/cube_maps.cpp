/*
 * Makes cube textures for the device and binds them for shaders. prepare looks up each cube that
 * the scene's shader globals name, and make builds a missing one, either by drawing the scene six
 * times and resampling the pictures, or by blurring the faces of its source. The faces stay in
 * main memory beside the texture, because a blur works on the CPU. bind makes nothing, so prepare
 * has to come first.
 */
#include "engine/render/gl/cube_maps.h"

#include <array>

#include "engine/render/gl/world_pass.h"
#include "engine/render/shader_globals.h"

namespace kb::gl {
namespace {

constexpr int kFaces = 6;
// A face's edge lies at 45 degrees, which a view of 96 degrees puts at 1 / tan 48 = 0.90 of the
// way to the picture's edge. At 128 pixels that leaves about 6 pixels beyond it for bilinear to
// blend with.
constexpr float kFaceView = 96;  // degrees; a little over a quarter turn, so that the faces overlap
constexpr int kBlurSource = 8;   // pixels along the edge of each face that a blur reads

/// The way to a texel of a face, by the device's convention for cubes: faces +x, -x, +y, -y, +z, -z; s across and t
/// down each, from -1 to 1.
Vec3 directionOf(int face, Vec2 st) {
    // face / 2 picks the axis and face % 2 its sign. The result is not of length 1: it grows from
    // 1 at the middle of a face to nearly the root of 3 at its corners.
    const float s = st.x, t = st.y;
    constexpr int kSigns[] = {1, -1};
    switch (face / 2) {
        case 0: return {kSigns[face % 2], -t, -s * kSigns[face % 2]};
        case 1: return {s, kSigns[face % 2], t * kSigns[face % 2]};
        default: return {s * kSigns[face % 2], -t, kSigns[face % 2]};
    }
}

Vec2 texelMiddle(int x, int y, int side) {
    // With 4 texels to a side the middles are at -0.75, -0.25, 0.25 and 0.75, so none lies on an
    // edge of the cube.
    return (Vec2(x, y) + 0.5f) / static_cast<float>(side) * 2.0f - 1.0f;
}

/// Linear light, taken as the square of the stored value.
Vec3 linear(Rgba8 pixel) {
    // Averages are taken on these values and not on the stored ones, which would come out too
    // dark. stored() is the way back.
    const Color color = pixel.color();
    return {square(color.r), square(color.g), square(color.b)};
}

Rgba8 stored(Vec3 light) {
    const Vec3 value = glm::sqrt(glm::max(light, 0.0f));
    return Color{value.x, value.y, value.z, 1};
}

Vec3 bilinear(const Picture& picture, Vec2 pixel) {
    // Texel middles lie at halves: pixel 3.0 becomes 2.5, an even mix of texels 2 and 3. Clamping
    // first keeps both neighbours inside the picture and makes the cast to int round down.
    const Vec2 at = glm::clamp(pixel - 0.5f, Vec2(0), Vec2(picture.width - 1, picture.height - 1));
    const glm::ivec2 low(at);
    const glm::ivec2 high = glm::min(low + 1, glm::ivec2(picture.width - 1, picture.height - 1));
    const Vec2 t = at - Vec2(low);
    const auto row = [&](int y) { return glm::mix(linear(picture.at(low.x, y)), linear(picture.at(high.x, y)), t.x); };
    return glm::mix(row(low.y), row(high.y), t.y);
}

/// Each face as the device wants it, row by row along t.
using Faces = std::array<Picture, kFaces>;

void send(const Faces& faces) {
    // Works on the cube bound at the time. The device numbers its faces in the same order as
    // directionOf, so adding the index is enough.
    for (int face = 0; face < kFaces; ++face) {
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, faces[face].width, faces[face].height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, faces[face].pixels.data());
    }
    // Only level 0 is sent, and the default minifying filter wants mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
}

/// Each direction of the cube the mean of its neighbours, weighted by a lobe that halves at `spread` degrees, and by
/// the solid angle of each texel that it reads.
Faces blurred(const Faces& source, float spread, int side) {
    struct Sample {
        Vec3 direction;
        Vec3 light;
        float solidAngle;
    };
    std::vector<Sample> samples;
    // Averages the source in blocks first, as every output texel reads every sample. A face of 128
    // pixels gives blocks of 16 and 8 samples along an edge, 384 for the whole cube; a face
    // smaller than 8 is read texel by texel.
    const int step = std::max(source[0].width / kBlurSource, 1);
    const int reduced = source[0].width / step;
    for (int face = 0; face < kFaces; ++face) {
        for (int y = 0; y < reduced; ++y) {
            for (int x = 0; x < reduced; ++x) {
                Vec3 light{0};
                for (int dy = 0; dy < step; ++dy) {
                    for (int dx = 0; dx < step; ++dx) light += linear(source[face].at(x * step + dx, y * step + dy));
                }
                const Vec3 way = directionOf(face, texelMiddle(x, y, reduced));
                // A texel covers less of the sphere towards a corner, by the cube of its distance
                // from the middle of the cube. Without this the corners would weigh too much.
                samples.push_back({normalized(way), light / square(step), 1 / std::pow(dot(way, way), 1.5f)});
            }
        }
    }
    // Solves cos(spread) ^ sharpness = 0.5. A spread of 60 degrees gives 1, and 30 gives about
    // 4.8. The clamp keeps the spread off 0, where the logarithm of the cosine is 0 and would
    // divide by zero.
    const float sharpness = std::log(0.5f) / std::log(std::cos(radians(std::clamp(spread, 1.0f, 80.0f))));
    Faces faces;
    for (int face = 0; face < kFaces; ++face) {
        faces[face] = Picture(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Vec3 way = normalized(directionOf(face, texelMiddle(x, y, side)));
                Vec3 sum{0};
                float weights = 0;
                for (const Sample& sample : samples) {
                    const float facing = dot(way, sample.direction);
                    // Directions behind the lobe add nothing, and a negative base has no
                    // fractional power.
                    if (facing <= 0) continue;
                    const float weight = std::pow(facing, sharpness) * sample.solidAngle;
                    sum += sample.light * weight;
                    weights += weight;
                }
                faces[face].at(x, y) = stored(sum / std::max(weights, 1e-6f));
            }
        }
    }
    return faces;
}

}  // namespace

struct CubeMaps::Copy : GpuCopy {
    explicit Copy(Device& device) : name(device.make(Kind::Texture)) {}

    Name name;
    Faces faces;  ///< Kept, for a blurred copy to read.
};

void CubeMaps::prepare(Scene& scene) {
    for (const auto& [name, cube] : shaderGlobalsOf(scene).cubeTextures()) {
        if (!find(*cube)) make(scene, *cube);
    }
}

bool CubeMaps::bind(int unit, const CubeTexture& cube) const {
    const Copy* copy = find(cube);
    if (!copy) return false;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, copy->name);
    return true;
}

CubeMaps::Copy* CubeMaps::find(const CubeTexture& cube) const {
    auto* copy = static_cast<Copy*>(cube.gpu().copy.get());
    // A copy that belongs to another device counts as missing, so make replaces it.
    return copy && device_.owns(copy->name) ? copy : nullptr;
}

CubeMaps::Copy& CubeMaps::make(Scene& scene, const CubeTexture& cube) {
    auto owned = std::make_unique<Copy>(device_);
    Copy& copy = *owned;
    if (cube.source()) {
        // The source need not be among the shader globals: if the device lacks it, it is made here
        // first, down the whole chain of sources. Its own slot then owns it, so the faces stay
        // valid while they are read.
        const Copy* source = find(*cube.source());
        copy.faces =
            blurred(source ? source->faces : make(scene, *cube.source()).faces, cube.spread(), cube.capture().side);
    } else {
        draw(scene, cube, copy);
    }
    // Bound only now, since drawing the scene or making the source may have bound other textures.
    // The cube's slot is filled last; until then find gives null and bind returns false for this
    // cube.
    glBindTexture(GL_TEXTURE_CUBE_MAP, copy.name);
    send(copy.faces);
    cube.gpu().copy = std::move(owned);
    return copy;
}

void CubeMaps::draw(Scene& scene, const CubeTexture& cube, Copy& copy) {
    const CubeTexture::Capture& capture = cube.capture();
    const glm::ivec2 size(capture.side);
    // In the order of the faces: along +x, -x, +y, -y, +z and -z.
    const Quat turns[kFaces] = {euler(0, 90, 0), euler(0, -90, 0), euler(-90, 0, 0),
                                euler(90, 0, 0), euler(0, 0, 0),   euler(0, 180, 0)};
    std::array<View, kFaces> views;
    std::array<Picture, kFaces> pictures;
    for (int face = 0; face < kFaces; ++face) {
        View& view = views[face];
        view.fieldOfView = kFaceView;
        view.nearClip = capture.nearClip;
        view.farClip = capture.farClip;
        view.layerMask = capture.layerMask;
        view.background = Background::Plain;
        view.backgroundColor = capture.background;
        view.pose = {capture.point, turns[face]};
        const FrameBuffer& buffer = FrameBuffer::bind(face_, device_, {size, true});
        // A cube is drawn at Medium whatever level the screen uses, so without the sun's shadows
        // or multisampling.
        world_.draw(scene, view, detailAt(Quality::Medium), buffer);
        // All six views share face_, so each is read back before the next is drawn over it.
        pictures[face] = buffer.read();
    }

    // The views look along the axes as the world has them; the device's faces are read by their own convention.
    std::array<Vec3, kFaces> forwards;
    std::array<Mat4, kFaces> toClip;
    for (int face = 0; face < kFaces; ++face) {
        forwards[face] = turns[face] * kForward;
        // The shift by the point lets a bare direction from directionOf be projected as if it were
        // a place in the world.
        toClip[face] = views[face].worldToClip(size) * compose(capture.point);
    }
    for (int face = 0; face < kFaces; ++face) {
        copy.faces[face] = Picture(capture.side, capture.side);
        for (int y = 0; y < capture.side; ++y) {
            for (int x = 0; x < capture.side; ++x) {
                const Vec3 way = directionOf(face, texelMiddle(x, y, capture.side));
                int best = 0;
                // The view that faces the direction most squarely has it within its quarter turn,
                // so w is positive and the pixel falls inside the picture.
                for (int other = 1; other < kFaces; ++other) {
                    if (dot(forwards[other], way) > dot(forwards[best], way)) best = other;
                }
                const Vec4 clip = toClip[best] * Vec4(way, 1);
                const Vec2 ndc = Vec2(clip) / clip.w;
                // Pictures have their first row at the top while y in clip space points up, hence
                // the flip. The middle of the view, 0 and 0, lands at 64 and 64 of 128 pixels.
                const Vec2 pixel = Vec2(ndc.x + 1, 1 - ndc.y) * 0.5f * static_cast<float>(capture.side);
                copy.faces[face].at(x, y) = stored(bilinear(pictures[best], pixel));
            }
        }
    }
}

}  // namespace kb::gl
