// Reads a wav, mp3 or m4a file, a little at a time, as the samples that the speaker takes. The silence that an encoder
// adds at either end is left out, so a loop closes without a gap.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class SoundDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Opens nothing yet.
    SoundDecoder(std::string path, bool loop);
    ~SoundDecoder();

    /// Fills `samples`, left and right in turn, and answers how many it wrote: fewer only at the end. A file that
    /// cannot be decoded logs an error and ends there.
    std::size_t read(std::span<std::int16_t> samples);
    /// All the rest of a sound that does not loop.
    std::vector<std::int16_t> readAll();

private:
    class Input;
    class Converter;

    void decodeMore();

    std::string path_;
    bool loop_;
    bool hasEnded_ = false;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Converter> converter_;
    std::vector<std::int16_t> decoded_;
};

}  // namespace engine
