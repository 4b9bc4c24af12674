#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/cube_maps.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/light.h"

namespace kb::gl {

/// Draws meshes with their materials, each through the cheapest variant of the surface shader that shows it.
class SurfacePass {
public:
    /// What holds for a run of items.
    struct Setting {
        Mat4 worldToClip{1};
        Vec3 eye = kZero;
        Environment environment;  ///< With the fog as this view has it.
        Detail detail = detailAt(Quality::Low);
        std::vector<const Light*> lamps;  ///< The most important first.
        const ShadowMap* shadows = nullptr;
        const Texture* target = nullptr;  ///< What is being drawn into, and so cannot be shown.
        bool depthOnly = false;
        /// What glossy surfaces reflect in place of the sky, if the device has them: "_CubeMap" and "_CubeMapBlur".
        const CubeTexture* cubeMap = nullptr;
        const CubeTexture* cubeMapBlur = nullptr;
    };

    SurfacePass(Device& device, const CubeMaps& cubes) : device_(device), cubes_(cubes) {}

    void begin(Setting setting);
    /// In the order given.
    void draw(std::span<const DrawItem> items);
    /// Items that are drawn near to far: by bands of distance and, within a band, by variant.
    void drawSolids(std::span<const DrawItem> items);
    /// Leaves blending, culling and the polygon offset off, and the depth buffer writable.
    void end();

private:
    struct Variant {
        Program program;
        unsigned settingCount = 0;  ///< Which setting its uniforms hold.
    };

    /// One that waits to be drawn, with the rows of `lampRows_` that light it.
    struct Queued {
        const DrawItem* item;
        unsigned features;
        int band;
        std::size_t firstRow, rowCount;
    };

    void draw(const DrawItem& item, unsigned features, std::span<const Vec4> lamps);
    /// Adds the item's lamps to `lampRows_`; returns the number of rows.
    std::size_t findLamps(const DrawItem& item);
    unsigned featuresOf(const Material& material, std::size_t lampRows) const;
    Program& use(unsigned features);
    void sendSetting(Program& program) const;
    void sendMaterial(Program& program, const Material& material, unsigned features);
    void setSwitches(const Material& material, bool mirrored) const;
    void bindSurroundings();

    Device& device_;
    const CubeMaps& cubes_;
    std::map<unsigned, Variant> variants_;
    std::unique_ptr<Name> surroundings_[2];  ///< Outdoors, indoors.
    Setting setting_;
    unsigned settingCount_ = 0;
    std::vector<Vec4> lampRows_;  ///< For the items being drawn.
    std::vector<Queued> queue_;
};

}  // namespace kb::gl
