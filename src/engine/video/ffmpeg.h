/*
 * Offers FFmpeg's functions as members under their own names, looked up while the object is
 * constructed, so a missing library or function means that no object comes about.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace kb {

// The message is the loader's text, the name of a function that was not found, or the step that
// failed.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// FFmpeg's functions, from libraries that are loaded when this is made: linked in, they would cost 30 MB at every
/// start. Throws VideoError if they are not installed.
class Ffmpeg {
    // dlsym also searches what a library depends on, so functions of libavcodec and libavutil are
    // found through the three that are opened.
    void* find(const char* function) const;

    // Must stay above the imports: members are initialised in the order of their declaration, and
    // `find` needs the libraries.
    std::vector<std::shared_ptr<void>> libraries_;

public:
    Ffmpeg();

// The `::` picks FFmpeg's declaration, as the member has the same name.
#define KB_IMPORT(function) \
    decltype(&::function) const function = reinterpret_cast<decltype(&::function)>(find(#function))
    KB_IMPORT(av_channel_layout_default);
    KB_IMPORT(av_dict_free);
    KB_IMPORT(av_dict_set);
    KB_IMPORT(av_find_best_stream);
    KB_IMPORT(av_frame_alloc);
    KB_IMPORT(av_frame_free);
    KB_IMPORT(av_log_set_level);
    KB_IMPORT(av_packet_alloc);
    KB_IMPORT(av_packet_free);
    KB_IMPORT(av_read_frame);
    KB_IMPORT(av_seek_frame);
    KB_IMPORT(avcodec_alloc_context3);
    KB_IMPORT(avcodec_flush_buffers);
    KB_IMPORT(avcodec_free_context);
    KB_IMPORT(avcodec_open2);
    KB_IMPORT(avcodec_parameters_to_context);
    KB_IMPORT(avcodec_receive_frame);
    KB_IMPORT(avcodec_send_packet);
    KB_IMPORT(avformat_alloc_context);
    KB_IMPORT(avformat_close_input);
    KB_IMPORT(avformat_find_stream_info);
    KB_IMPORT(avformat_open_input);
    KB_IMPORT(swr_alloc);
    KB_IMPORT(swr_close);
    KB_IMPORT(swr_convert_frame);
    KB_IMPORT(swr_free);
    KB_IMPORT(sws_freeContext);
    KB_IMPORT(sws_getCachedContext);
    KB_IMPORT(sws_scale_frame);
#undef KB_IMPORT
};

}  // namespace kb
