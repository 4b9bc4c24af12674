/*
 * Opens a video with FFmpeg and turns it into RGBA pictures and 16-bit stereo sound. The
 * constructor opens the source and a decoder for each kind of track; then each read takes one
 * packet and decode converts the frames that come out of it. A seek moves the source and leaves
 * `skipUntil_` for decode to drop what lies before the target. Before a call that may block,
 * startWaiting restarts the patience that FFmpeg checks through outOfPatience.
 */
#include "engine/video/video_reader.h"

#include "engine/platform/links.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

constexpr glm::vec2 kLargestPicture{1280, 720};
/// Plain containers only: a playlist could send the reader on to other files and hosts.
constexpr const char* kContainers = "mov,mp4,matroska,webm,avi,ogg,mpegts,flv";

// FFmpeg reports errors as negative numbers.
void check(int result, const char* step) {
    if (result < 0) throw VideoError(step);
}

}  // namespace

VideoReader::VideoReader(const std::string& source, float patience, std::stop_token stop)
    : patience_(patience), stop_(std::move(stop)) {
    open(source);
    startWaiting();
    check(av_.avformat_find_stream_info(format_.get(), nullptr), "reading the streams");
    video_ = openTrack(AVMEDIA_TYPE_VIDEO);
    audio_ = openTrack(AVMEDIA_TYPE_AUDIO);
    // Sound is optional, a picture is not. The second test catches a stop or timeout that probing
    // did not report.
    if (!video_.stream || outOfPatience()) throw VideoError("no picture");
}

void VideoReader::open(const std::string& source) {
    const bool onWeb = isWebAddress(source);
    std::error_code ignored;
    if (!onWeb && !std::filesystem::is_regular_file(assetPath(source), ignored)) throw VideoError("no such file");
    // The prefix makes FFmpeg take the rest as a path, even if a name contains a colon.
    const std::string address = onWeb ? source : "file:" + assetPath(source).string();

    AVFormatContext* format = av_.avformat_alloc_context();
    if (!format) throw VideoError("out of memory");
    // Set before opening, which can already block. It keeps `this`, so the reader must stay at its
    // address as long as the format exists.
    format->interrupt_callback = {[](void* self) -> int { return static_cast<VideoReader*>(self)->outOfPatience(); },
                                  this};
    AVDictionary* options = nullptr;
    // Also binds whatever the container opens in turn.
    av_.av_dict_set(&options, "protocol_whitelist", onWeb ? "http,https,tcp,tls" : "file", 0);
    av_.av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_.av_dict_set(&options, "tls_verify", "1", 0);
    startWaiting();
    const int result = av_.avformat_open_input(&format, address.c_str(), nullptr, &options);  // frees it on failure
    // Holds the options that were not used, and must be freed before check can throw.
    av_.av_dict_free(&options);
    check(result, "opening");
    format_ = own(format, av_.avformat_close_input);
}

VideoReader::Track VideoReader::openTrack(AVMediaType kind) {
    const AVCodec* decoder = nullptr;
    const int index = av_.av_find_best_stream(format_.get(), kind, -1, -1, &decoder, 0);
    // No such stream, or no decoder for it: the empty track is recognised by its null stream.
    if (index < 0) return {};
    Track track{format_->streams[index], own(av_.avcodec_alloc_context3(decoder), av_.avcodec_free_context)};
    check(av_.avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar), "setting up a codec");
    check(av_.avcodec_open2(track.codec.get(), decoder, nullptr), "opening a codec");
    return track;
}

void VideoReader::startWaiting() {
    waitingSince_ = std::chrono::steady_clock::now();
}

// Patience applies to one step at a time, not to the whole video.
bool VideoReader::outOfPatience() const {
    return stop_.stop_requested() || std::chrono::steady_clock::now() - waitingSince_ > patience_;
}

float VideoReader::duration() const {
    // In microseconds: 90,500,000 gives 90.5. An unknown duration is negative and becomes 0.
    return format_->duration > 0 ? static_cast<float>(format_->duration) / AV_TIME_BASE : 0;
}

// A batch may well be empty, as when a decoder needs more packets or the packet belongs to another
// stream.
VideoReader::Batch VideoReader::read() {
    const Owned<AVPacket> packet = own(av_.av_packet_alloc(), av_.av_packet_free);
    startWaiting();
    const int result = av_.av_read_frame(format_.get(), packet.get());
    // Some containers report a broken connection as the end of the file.
    const bool broken = outOfPatience() || (format_->pb->error < 0 && format_->pb->error != AVERROR_EOF);
    if (result < 0 && (result != AVERROR_EOF || broken)) throw VideoError("reading");

    Batch batch{.last = result == AVERROR_EOF};
    for (const Track* track : {&video_, &audio_}) {
        if (!track->stream) continue;
        if (batch.last) {
            // The null packet makes the decoder give out the frames it held back. It then takes no
            // more until a seek flushes it.
            decode(*track, nullptr, batch);  // drains it
        } else if (packet->stream_index == track->stream->index) {
            decode(*track, packet.get(), batch);
        }
    }
    return batch;
}

void VideoReader::seek(float seconds) {
    // Timestamps need not begin at 0: if they start at 1.4 s, a seek to 10 asks for 11.4.
    const std::int64_t start = format_->start_time == AV_NOPTS_VALUE ? 0 : format_->start_time;
    startWaiting();
    // Goes to a key frame at or before the target, as decoding cannot start just anywhere. If it
    // is at 8 and the target at 10, the frames between are decoded but dropped.
    av_.av_seek_frame(format_.get(), -1, start + std::llround(double(seconds) * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
    for (const Track* track : {&video_, &audio_}) {
        if (track->stream) av_.avcodec_flush_buffers(track->codec.get());
    }
    skipUntil_ = seconds;
}

void VideoReader::decode(const Track& track, const AVPacket* packet, Batch& batch) {
    av_.avcodec_send_packet(track.codec.get(), packet);  // a damaged packet is only a glitch
    const Owned<AVFrame> frame = own(av_.av_frame_alloc(), av_.av_frame_free);
    const double start = format_->start_time == AV_NOPTS_VALUE ? 0 : double(format_->start_time) / AV_TIME_BASE;
    // One packet can yield no frame or several.
    while (av_.avcodec_receive_frame(track.codec.get(), frame.get()) == 0) {
        if (frame->best_effort_timestamp == AV_NOPTS_VALUE) continue;
        // In units of the stream's time base: 216,000 at 1/90,000 is 2.4 s, less a start of 1.4
        // makes 1.0.
        const auto time = static_cast<float>(frame->best_effort_timestamp * av_q2d(track.stream->time_base) - start);
        if (time < skipUntil_) continue;
        // Compares addresses, so callers must pass the member itself and not a copy.
        if (&track == &video_) {
            batch.frames.push_back({time, toPicture(*frame)});
        } else {
            batch.sounds.push_back({time, toSamples(*frame)});
        }
    }
}

Picture VideoReader::toPicture(const AVFrame& frame) {
    const glm::vec2 full(frame.width, frame.height);
    // Shrinks but never enlarges: 1920 by 1080 becomes 1280 by 720, and 640 by 360 stays.
    const float scale = std::min({1.0f, kLargestPicture.x / full.x, kLargestPicture.y / full.y});
    // At least 1, as a very flat picture would round to a height of 0.
    const glm::ivec2 size = glm::max(glm::round(full * scale), 1.0f);
    // Takes over the old context and returns either that or a new one, having freed the old, so
    // ownership is given up first.
    scaler_.reset(av_.sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), size.x, size.y, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) throw VideoError("converting a picture");

    // The scaler works in whole vectors and may write past the end of a row, so it gets a frame with padded rows.
    const Owned<AVFrame> padded = own(av_.av_frame_alloc(), av_.av_frame_free);
    check(av_.sws_scale_frame(scaler_.get(), padded.get(), &frame), "converting a picture");
    Picture picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const auto* row = reinterpret_cast<const Rgba8*>(padded->data[0] + y * padded->linesize[0]);
        std::copy_n(row, size.x, &picture.at(0, y));
    }
    return picture;
}

std::vector<std::int16_t> VideoReader::toSamples(AVFrame& frame) {
    // Only the number of channels is known, so the usual layout for that number is assumed.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_.av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    }
    const Owned<AVFrame> stereo = own(av_.av_frame_alloc(), av_.av_frame_free);
    av_.av_channel_layout_default(&stereo->ch_layout, VideoSound::kChannels);
    stereo->format = AV_SAMPLE_FMT_S16;
    stereo->sample_rate = VideoSound::kRate;
    // Sets itself up from the two frames on first use and allocates the output.
    if (av_.swr_convert_frame(resampler_.get(), stereo.get(), &frame) < 0) {
        av_.swr_close(resampler_.get());  // the format has changed; the next frame sets it up anew
        return {};
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
    // `nb_samples` counts per channel: 1024 means 2048 values.
    return {samples, samples + stereo->nb_samples * VideoSound::kChannels};
}

}  // namespace kb
