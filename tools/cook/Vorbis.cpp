/*
 * Encodes mono float samples into an Ogg Vorbis file held in memory. EncodeVorbis writes the
 * header pages first, then feeds the samples in chunks, and Drain moves the finished data from the
 * encoder through the Ogg stream into the output after each one. Encoder owns the library state
 * that all these steps share.
 */
#include "Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace TesselCook {
namespace {

// The libvorbis state of one encoding, released in the order the library asks for.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    Encoder(float quality, int sampleRate) {
        vorbis_info_init(&info);
        // A constructor that throws never gets its destructor run, so `info` is cleared here by
        // hand.
        if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder takes no such rate or quality");
        }
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "tessel-cook");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The library structs hold pointers to owned memory and to each other, so a copy would release
    // the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

// A page only points into the stream's own buffers, which later calls reuse, so its bytes are
// copied at once.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Hands every finished block to the stream and the stream's full pages to `out`.
void Drain(Encoder& encoder, std::vector<std::uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
        // No packet is asked for here because the bitrate manager takes the block and hands the
        // packets out below. Packets that don't yet fill a page wait in the stream for a later
        // call.
        vorbis_analysis(&encoder.block, nullptr);
        vorbis_bitrate_addblock(&encoder.block);
        while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) != 0) {
            ogg_stream_packetin(&encoder.stream, &packet);
            while (ogg_stream_pageout(&encoder.stream, &page) != 0) {
                Append(out, page);
            }
        }
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeVorbis(const std::vector<float>& samples, float quality,
                                       int sampleRate) {
    Encoder encoder(quality, sampleRate);
    std::vector<std::uint8_t> out;

    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    // Vorbis fixes the order of these three packets, and they must come before any audio.
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments,
                              &codebooks);
    ogg_stream_packetin(&encoder.stream, &identification);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    // The headers stand on pages of their own, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&encoder.stream, &page) != 0) {
        Append(out, page);
    }

    constexpr std::size_t kChunk = 4096;
    // The loop condition keeps `count` at 1 or more, which matters because writing 0 samples means
    // the end of the stream. For 44107 samples there are ten full chunks and a last one of 3147.
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
        const std::size_t count = std::min(kChunk, samples.size() - at);
        // Fetched anew for each chunk, since the library may move its buffer between calls.
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        Drain(encoder, out);
    }
    // The end of the stream: its last granule position tells decoders where the samples stop.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    Drain(encoder, out);
    // Forces out whatever is still waiting in a page that never filled up.
    while (ogg_stream_flush(&encoder.stream, &page) != 0) {
        Append(out, page);
    }
    return out;
}

}  // namespace TesselCook
