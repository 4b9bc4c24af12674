#pragma once

#include <cstdint>

namespace kb {

/// The game's time, in seconds. It only ever advances by what a frame is given, so a run can be replayed exactly.
class Clock {
public:
    float timeScale = 1;     ///< At 0 frames go on; physics, contacts and timed calls do not.
    float stepTime = 0.02f;  ///< The length of a physics step.

    /// Scaled time that the running callback covers: the frame, or inside a physics step the step.
    float frameTime() const { return stepping_ ? stepTime : frameTime_; }
    float unscaledFrameTime() const { return unscaledFrameTime_; }
    /// Scaled time since the game started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    bool paused() const { return timeScale == 0; }

    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t stepCount() const { return stepCount_; }
    bool stepping() const { return stepping_; }
    /// How far the frame lies between the last two physics steps, 0..1.
    float stepBlend() const { return static_cast<float>(unstepped_ / stepTime); }

    void beginFrame(float seconds) {
        unscaledFrameTime_ = seconds;
        frameTime_ = seconds * timeScale;
        unscaledTime_ += seconds;
        time_ += frameTime_;
        unstepped_ += frameTime_;
        ++frameCount_;
    }

    /// False once physics has caught up with the frame.
    bool beginStep() {
        if (paused() || unstepped_ < stepTime) return false;
        unstepped_ -= stepTime;
        ++stepCount_;
        stepping_ = true;
        return true;
    }
    void endStep() { stepping_ = false; }

private:
    float frameTime_ = 0;
    float unscaledFrameTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double unstepped_ = 0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t stepCount_ = 0;
    bool stepping_ = false;
};

}  // namespace kb
