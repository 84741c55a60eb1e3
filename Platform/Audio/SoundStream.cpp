/*
 * Turns a WAV or Ogg Vorbis source into samples in the mix format. Open looks at the first four
 * bytes and builds the matching stream, whose Decode feeds source samples to the shared Read loop;
 * Read pushes them through an SDL converter and returns what comes out. A derived constructor must
 * call SetSource before the first Read. Once Decode has nothing more, End fixes the length of the
 * sound, and Read stops there until Rewind resets the counters.
 */
#include "Platform/Audio/SoundStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

// Decodes a source piece by piece and converts what comes to the mix format on the way.
class ConvertedStream : public SoundStream {
public:
    // Runs after the derived destructor, and also when a derived constructor throws, since this
    // base is complete by then. The converter is still null if SetSource was not reached.
    ~ConvertedStream() override {
        if (converter_ != nullptr) {
            SDL_FreeAudioStream(converter_);
        }
    }

    std::size_t Read(std::uint8_t* out, std::size_t size) override {
        // Rounds down to whole 4-byte frames: 4098 becomes 4096, and a request under 4 bytes
        // returns 0.
        size = size / MixFormat::FrameBytes * MixFormat::FrameBytes;
        std::size_t filled = 0;
        char decoded[8192];
        while (filled < size) {
            // Before the end the length is unknown, so the converter is asked for all that is
            // missing. Afterwards only the rest of `length_` is asked for, which keeps the silence
            // added by End out of the result.
            const std::size_t wanted =
                ended_ ? std::min(size - filled, length_ - produced_) : size - filled;
            const int got =
                wanted > 0 ? SDL_AudioStreamGet(converter_, out + filled, static_cast<int>(wanted))
                           : 0;
            if (got > 0) {
                filled += static_cast<std::size_t>(got);
                produced_ += static_cast<std::size_t>(got);
                continue;
            }
            if (ended_) {
                break;
            }
            // The converter has run dry, so it gets another piece and is asked again. One piece
            // may yield nothing yet, because the resampler holds samples back; the loop then
            // decodes more.
            const long read = Decode(decoded, sizeof decoded);
            if (read > 0) {
                SDL_AudioStreamPut(converter_, decoded, static_cast<int>(read));
                decodedBytes_ += static_cast<std::size_t>(read);
            } else {
                End();  // the end, or damaged data: what was decoded plays out, then silence
            }
        }
        return filled;
    }

    bool Rewind() override {
        // Restart comes first: if it fails, the converter and the counters keep their state. The
        // clear after it drops converted samples left from the old position.
        if (!Restart()) {
            return false;
        }
        SDL_AudioStreamClear(converter_);
        ended_ = false;
        decodedBytes_ = 0;
        produced_ = 0;
        return true;
    }

protected:
    // The source's samples: its format, channels and rate.
    void SetSource(SDL_AudioFormat format, int channels, int rate) {
        sourceFormat_ = format;
        // For 16-bit stereo this is 2 * 16 / 8 = 4 bytes.
        sourceFrameBytes_ = static_cast<std::size_t>(channels) * SDL_AUDIO_BITSIZE(format) / 8;
        sourceRate_ = rate;
        converter_ = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate,
                                        MixFormat::Format, MixFormat::Channels, MixFormat::Rate);
        if (converter_ == nullptr) {
            throw std::runtime_error(std::string("samples that cannot be played: ") +
                                     SDL_GetError());
        }
    }
    // Up to `size` bytes of the source's samples; 0 at the end, below 0 on damaged data.
    virtual long Decode(char* into, int size) = 0;
    virtual bool Restart() = 0;

private:
    // SDL's resampler keeps the last stretch of a sound to itself when flushed: silence after
    // the end pushes it out, and the length the sound has at the mix rate cuts the silence off.
    void End() {
        ended_ = true;
        // One second of 16-bit mono at 22050 Hz is 44100 bytes, or 22050 frames; at the mix rate
        // that is 22050 * 44100 / 22050 = 44100 frames, or 176400 bytes. Multiplying by FrameBytes
        // after the division keeps the length at whole frames, and the 64-bit product leaves room
        // for long sounds.
        const std::size_t frames = decodedBytes_ / sourceFrameBytes_;
        length_ = static_cast<std::size_t>(static_cast<std::uint64_t>(frames) * MixFormat::Rate /
                                           static_cast<std::uint64_t>(sourceRate_)) *
                  MixFormat::FrameBytes;
        if (sourceRate_ != MixFormat::Rate) {
            // Unsigned 8-bit samples rest at 0x80; zero would be a full swing to one side. These
            // bytes are not counted in `decodedBytes_`, and the length is already fixed. At equal
            // rates nothing is resampled, so no padding is needed.
            const std::vector<std::uint8_t> silence(
                sourceFrameBytes_ * 4096, sourceFormat_ == AUDIO_U8 ? std::uint8_t{0x80} : 0);
            SDL_AudioStreamPut(converter_, silence.data(), static_cast<int>(silence.size()));
        }
        SDL_AudioStreamFlush(converter_);
    }

    SDL_AudioStream* converter_ = nullptr;
    SDL_AudioFormat sourceFormat_ = 0;
    std::size_t sourceFrameBytes_ = 1;
    int sourceRate_ = MixFormat::Rate;
    bool ended_ = false;
    std::size_t decodedBytes_ = 0;
    std::size_t produced_ = 0;  // bytes handed out since the start
    std::size_t length_ = 0;    // bytes of the whole sound at the mix rate, known at its end
};

// Put together byte by byte, so the machine's byte order and the pointer's alignment do not
// matter: 44 AC 00 00 in hex gives 44100.
std::uint32_t Little32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Little16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// PCM samples of a WAV, read from its data chunk as they are needed.
class WavStream : public ConvertedStream {
public:
    WavStream(SDL_RWops* source, std::shared_ptr<const void> keep)
        : source_(source), keep_(std::move(keep)) {
        // A constructor that throws does not get its destructor run, so the source is closed here.
        try {
            ReadHeader();
        } catch (...) {
            SDL_RWclose(source_);
            throw;
        }
    }
    // `keep_` is released only after this body, so the bytes under a memory stream still exist
    // during the close.
    ~WavStream() override { SDL_RWclose(source_); }

protected:
    long Decode(char* into, int size) override {
        const std::size_t wanted =
            std::min<std::size_t>(static_cast<std::size_t>(size), dataSize_ - position_);
        // Reads whole frames only: with 6-byte frames a request for 8192 bytes reads 8190. A
        // partial frame at the end of the data makes this 0 bytes, which Read takes as the end.
        const std::size_t got = SDL_RWread(source_, into, 1, wanted - wanted % frameBytes_);
        position_ += got;
        return static_cast<long>(got);
    }
    bool Restart() override {
        position_ = 0;
        return SDL_RWseek(source_, dataStart_, RW_SEEK_SET) >= 0;
    }

private:
    void ReadHeader() {
        std::uint8_t riff[12];
        if (SDL_RWread(source_, riff, 1, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
            std::memcmp(riff + 8, "WAVE", 4) != 0) {
            throw std::runtime_error("not a WAV file");
        }
        bool format = false;
        for (;;) {
            std::uint8_t chunk[8];
            if (SDL_RWread(source_, chunk, 1, 8) != 8) {
                throw std::runtime_error("a WAV without samples");
            }
            const std::uint32_t size = Little32(chunk + 4);
            // Chunks are padded to an even length that their size does not include: one of 5 bytes
            // takes up 6. Computed before the body is read, so the seek lands right however much a
            // branch consumed, such as 16 bytes of a longer format chunk.
            const Sint64 next = SDL_RWtell(source_) + size + (size & 1);
            if (std::memcmp(chunk, "fmt ", 4) == 0) {
                std::uint8_t fmt[16];
                if (size < 16 || SDL_RWread(source_, fmt, 1, 16) != 16) {
                    throw std::runtime_error("a WAV with a damaged format");
                }
                SetFormat(Little16(fmt), Little16(fmt + 2), Little32(fmt + 4), Little16(fmt + 14));
                format = true;
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                if (!format) {
                    throw std::runtime_error("a WAV whose samples come before their format");
                }
                dataStart_ = SDL_RWtell(source_);
                const Sint64 end = SDL_RWsize(source_);
                // A header may claim more bytes than the source holds, so the size is cut to what
                // is there. If SDL cannot tell the source's size, the result is negative and the
                // length becomes 0.
                dataSize_ = std::min<std::size_t>(
                    size, end > dataStart_ ? static_cast<std::size_t>(end - dataStart_) : 0);
                return;
            }
            if (SDL_RWseek(source_, next, RW_SEEK_SET) < 0) {
                throw std::runtime_error("a damaged WAV");
            }
        }
    }

    void SetFormat(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate,
                   std::uint16_t bits) {
        constexpr std::uint16_t Pcm = 1;
        constexpr std::uint16_t Float = 3;
        SDL_AudioFormat format = 0;
        if (encoding == Pcm && bits == 8) {
            format = AUDIO_U8;
        } else if (encoding == Pcm && bits == 16) {
            format = AUDIO_S16LSB;
        } else if (encoding == Pcm && bits == 32) {
            format = AUDIO_S32LSB;
        } else if (encoding == Float && bits == 32) {
            format = AUDIO_F32LSB;
        } else {
            throw std::runtime_error(
                "a WAV in an encoding other than 8, 16 or 32-bit PCM or float");
        }
        // Later arithmetic relies on these bounds: End divides by the rate, and both End and
        // Decode divide by the frame size, which zero channels would make 0.
        if (channels == 0 || channels > 8 || rate == 0 || rate > 384000) {
            throw std::runtime_error("a WAV with a damaged format");
        }
        frameBytes_ = static_cast<std::size_t>(channels) * bits / 8;
        SetSource(format, channels, static_cast<int>(rate));
    }

    SDL_RWops* source_;
    std::shared_ptr<const void> keep_;
    Sint64 dataStart_ = 0;
    std::size_t dataSize_ = 0;
    std::size_t position_ = 0;
    std::size_t frameBytes_ = 1;
};

std::size_t ReadFromStream(void* into, std::size_t size, std::size_t count, void* source) {
    return SDL_RWread(static_cast<SDL_RWops*>(source), into, size, count);
}

// SDL answers with the new position, while vorbisfile expects 0 for success and -1 for failure.
int SeekInStream(void* source, ogg_int64_t offset, int whence) {
    const int from = whence == SEEK_CUR   ? RW_SEEK_CUR
                     : whence == SEEK_END ? RW_SEEK_END
                                          : RW_SEEK_SET;
    return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, from) < 0 ? -1 : 0;
}

long TellInStream(void* source) {
    return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source)));
}

// Ogg Vorbis, decoded as it is read.
class VorbisStream : public ConvertedStream {
public:
    VorbisStream(SDL_RWops* source, std::shared_ptr<const void> keep)
        : source_(source), keep_(std::move(keep)) {
        // Without a close callback, ov_clear leaves the source open, and this class closes it
        // after clearing the decoder that reads from it.
        const ov_callbacks callbacks{ReadFromStream, SeekInStream, nullptr, TellInStream};
        if (ov_open_callbacks(source_, &file_, nullptr, 0, callbacks) != 0) {
            SDL_RWclose(source_);
            throw std::runtime_error("not a WAV or Ogg Vorbis sound");
        }
        const vorbis_info* info = ov_info(&file_, -1);
        try {
            if (info == nullptr) {
                throw std::runtime_error("an Ogg Vorbis sound without its format");
            }
            SetSource(AUDIO_S16SYS, info->channels, static_cast<int>(info->rate));
        } catch (...) {
            ov_clear(&file_);
            SDL_RWclose(source_);
            throw;
        }
    }
    ~VorbisStream() override {
        ov_clear(&file_);
        SDL_RWclose(source_);
    }

protected:
    long Decode(char* into, int size) override {
        for (;;) {
            int section = 0;
            // Asks for signed 2-byte samples in the machine's byte order, which must match the
            // AUDIO_S16SYS given to SetSource.
            const long read =
                ov_read(&file_, into, size, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
            if (read != OV_HOLE) {
                return read;  // a hole is a skipped page; the samples go on after it
            }
        }
    }
    bool Restart() override { return ov_raw_seek(&file_, 0) == 0; }

private:
    SDL_RWops* source_;
    std::shared_ptr<const void> keep_;
    OggVorbis_File file_{};
};

}  // namespace

std::unique_ptr<SoundStream> SoundStream::Open(SDL_RWops* stream,
                                               std::shared_ptr<const void> keep) {
    if (stream == nullptr) {
        throw std::runtime_error(std::string("cannot open it: ") + SDL_GetError());
    }
    char magic[4] = {};
    const Sint64 start = SDL_RWtell(stream);
    const bool wav = SDL_RWread(stream, magic, 1, 4) == 4 && std::memcmp(magic, "RIFF", 4) == 0;
    // Both constructors read from the current position, so the four bytes just read have to be
    // given back.
    SDL_RWseek(stream, start, RW_SEEK_SET);
    if (wav) {
        return std::make_unique<WavStream>(stream, std::move(keep));
    }
    // Whatever does not start with RIFF is tried as Vorbis, so the error raised there speaks for
    // both formats.
    return std::make_unique<VorbisStream>(stream, std::move(keep));
}

std::vector<std::uint8_t> SoundStream::ReadAll() {
    std::vector<std::uint8_t> all;
    std::uint8_t piece[16384];
    // The piece size is a multiple of the frame size, so Read does not round it down and a result
    // of 0 means the end.
    while (const std::size_t got = Read(piece, sizeof piece)) {
        all.insert(all.end(), piece, piece + got);
    }
    return all;
}

}  // namespace Platform
