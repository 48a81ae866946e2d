/*
 * Decodes a sound file with FFmpeg and converts it to 16-bit stereo at the speaker's rate. Each
 * call of decodeMore takes one frame from Input, which stands for a single pass through the file,
 * and lets Converter append the result to decoded_, from which read and readAll take their
 * samples. A loop replaces the Input at each end but keeps the Converter. Failures inside travel
 * as exceptions as far as decodeMore, which logs them and ends the sound.
 */
#include "engine/audio/SoundDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Adapts FFmpeg's free functions, which take the address of a pointer, to unique_ptr.
template <class T, void (*Free)(T**)>
struct Deleter {
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

// Turns FFmpeg's negative error codes into exceptions and passes other results through, so a call
// that returns an index can be wrapped in place.
int check(int result) {
    if (result >= 0) return result;
    char message[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(message, sizeof message, result));
}

}  // namespace

/// One pass through the file.
class SoundDecoder::Input {
public:
    explicit Input(const std::string& path) {
        static std::once_flag silenced;
        std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

        AVFormatContext* format = nullptr;
        check(avformat_open_input(&format, path.c_str(), nullptr, nullptr));
        // Ownership is taken only after success, since a failed open frees the context itself.
        format_.reset(format);
        check(avformat_find_stream_info(format, nullptr));
        const AVCodec* codec = nullptr;
        stream_ = format->streams[check(av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0))];

        codec_.reset(avcodec_alloc_context3(codec));
        check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
        codec_->pkt_timebase = stream_->time_base;
        check(avcodec_open2(codec_.get(), codec, nullptr));

        // The library trims both ends of an mp3, but only the start of an m4a.
        if (codec->id == AV_CODEC_ID_AAC && stream_->duration > 0) {
            // Converts the duration from the stream's time base to samples: 2000 units of 1/1000 s
            // at 44100 Hz become 88200.
            length_ = av_rescale_q(stream_->duration, stream_->time_base, {1, codec_->sample_rate});
        }
    }

    /// Null at the end.
    const AVFrame* nextFrame() {
        // EAGAIN means that the codec needs more input, so packets are fed until there is a frame,
        // the end or an error.
        int result = 0;
        while ((result = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) feedCodec();
        if (result == AVERROR_EOF || position_ == length_) {
            // A pass without a single sample is an error. Otherwise a looping empty file would be
            // reopened forever.
            if (position_ == 0) throw std::runtime_error("it holds no sound");
            return nullptr;
        }
        check(result);
        // Cuts the last frame at the known length: with 88064 of 88200 samples delivered, a frame
        // of 1024 keeps 136.
        frame_->nb_samples = static_cast<int>(std::min<std::int64_t>(frame_->nb_samples, length_ - position_));
        position_ += frame_->nb_samples;
        // A wav file counts its channels without naming them.
        if (frame_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame_->ch_layout, frame_->ch_layout.nb_channels);
        }
        // The frame is reused, so the caller must be done with it before the next call.
        return frame_.get();
    }

private:
    void feedCodec() {
        av_packet_unref(packet_.get());
        const int result = av_read_frame(format_.get(), packet_.get());
        if (result == AVERROR_EOF) {
            // A null packet tells the codec that the input is over; it then gives out its
            // remaining frames before it reports the end.
            check(avcodec_send_packet(codec_.get(), nullptr));
            return;
        }
        check(result);
        // Packets of other streams, such as a cover picture, are skipped, and the caller's loop
        // asks again.
        if (packet_->stream_index == stream_->index) check(avcodec_send_packet(codec_.get(), packet_.get()));
    }

    Owned<AVFormatContext, avformat_close_input> format_;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    const AVStream* stream_ = nullptr;
    std::int64_t position_ = 0;
    // Unless the constructor sets a length, this limit is never reached and nothing is cut.
    std::int64_t length_ = std::numeric_limits<std::int64_t>::max();
};

/// From the file's rate, channels and sample type to ours. It lives through every pass of a loop, so that the seam is
/// resampled like any other place.
class SoundDecoder::Converter {
public:
    /// Without a frame, gives up what it was holding back.
    void convert(const AVFrame* frame, std::vector<std::int16_t>& samples) {
        // This also clears the format fields, so they are set anew for each call, and the
        // conversion allocates a fresh buffer.
        av_frame_unref(output_.get());
        av_channel_layout_default(&output_->ch_layout, kChannels);
        output_->sample_rate = kSampleRate;
        output_->format = AV_SAMPLE_FMT_S16;
        // The first call configures the context from the two frames, which is why it was allocated
        // without settings.
        check(swr_convert_frame(context_.get(), output_.get(), frame));
        const auto* first = reinterpret_cast<const std::int16_t*>(output_->data[0]);
        // nb_samples counts per channel: 1024 of them are 2048 values in stereo.
        samples.insert(samples.end(), first, first + output_->nb_samples * kChannels);
    }

private:
    Owned<SwrContext, swr_free> context_{swr_alloc()};
    Owned<AVFrame, av_frame_free> output_{av_frame_alloc()};
};

SoundDecoder::SoundDecoder(std::string path, bool loop)
    : path_(std::move(path)), loop_(loop), converter_(std::make_unique<Converter>()) {}

SoundDecoder::~SoundDecoder() = default;

// Decodes until there is enough or the sound has ended, and keeps the surplus for the next call:
// if 2304 values are waiting and 2048 are wanted, 256 stay. A looping sound comes up short only
// after an error.
std::size_t SoundDecoder::read(std::span<std::int16_t> samples) {
    while (!hasEnded_ && decoded_.size() < samples.size()) decodeMore();
    const std::size_t count = std::min(samples.size(), decoded_.size());
    std::copy_n(decoded_.begin(), count, samples.begin());
    decoded_.erase(decoded_.begin(), decoded_.begin() + count);
    return count;
}

// Must not be called on a looping sound, which ends only on an error. After a failure it returns
// what was decoded before it.
std::vector<std::int16_t> SoundDecoder::readAll() {
    while (!hasEnded_) decodeMore();
    decoded_.shrink_to_fit();
    return std::move(decoded_);
}

void SoundDecoder::decodeMore() {
    try {
        if (!input_) input_ = std::make_unique<Input>(Files::fullPath(path_));
        const AVFrame* frame = input_->nextFrame();
        // At the end of a looping pass the converter is not flushed; what it holds back joins the
        // start of the next pass. A sound that plays once is flushed here, or its last samples
        // would be lost.
        if (frame || !loop_) converter_->convert(frame, decoded_);
        if (!frame) {
            // Opening the file again is the one way back to its first sample that is exact in every format.
            input_.reset();
            hasEnded_ = !loop_;
        }
    } catch (const std::runtime_error& error) {
        logError("cannot play {}: {}", path_, error.what());
        hasEnded_ = true;
    }
}

}  // namespace engine
