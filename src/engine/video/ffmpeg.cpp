#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

namespace kb {
namespace {

std::shared_ptr<void> load(const char* file) {
    // Kept in memory for good: some of the codecs that come with it cannot be unloaded safely.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) throw VideoError(dlerror());
    return {library, &dlclose};
}

}  // namespace

// The major versions are those of the headers, whose structures must match the libraries'.
Ffmpeg::Ffmpeg()
    : libraries_{load("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)),
                 load("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)),
                 load("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR))} {
    av_log_set_level(AV_LOG_QUIET);
}

void* Ffmpeg::find(const char* function) const {
    for (const auto& library : libraries_) {
        if (void* address = dlsym(library.get(), function)) return address;
    }
    throw VideoError(function);
}

}  // namespace kb
