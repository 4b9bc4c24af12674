#pragma once

#include "engine/render/camera.h"

namespace kb {

/// The five drive cameras, whose far clip the world's zones and rides set: short in the dense city, longer where the
/// view is open.
struct DriveCameras {
    Ref<Camera> UpCamera, MainCamera, LookatCamera, DownCamera, Camera_Touch;

    void setFarClip(float metres) const {
        for (const Ref<Camera>& camera : {UpCamera, MainCamera, LookatCamera, DownCamera, Camera_Touch})
            camera->farClip = metres;
    }
};

}  // namespace kb
