#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "engine/audio/wave.h"

namespace kb {

/// A sound of known length, and the recipe for it. The recipe runs only when the sound is first heard, so building a
/// scene costs nothing and a game without sound never runs it.
class AudioClip {
public:
    AudioClip(float seconds, std::function<Wave()> recipe) : length_(seconds), recipe_(std::move(recipe)) {}

    /// In seconds.
    float length() const { return length_; }
    /// Runs the recipe; the result is exactly as long as the clip.
    Wave synthesise() const { return std::move((early_.valid() ? early_.get() : recipe_()).resize(length_)); }
    /// Starts the recipe on another thread, for the next synthesise() to collect.
    void synthesiseEarly() const {
        if (!early_.valid()) early_ = std::async(std::launch::async, recipe_);
    }

private:
    float length_;
    std::function<Wave()> recipe_;
    mutable std::future<Wave> early_;
};

using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace kb
