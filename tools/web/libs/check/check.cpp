// Uses each web library for real, as far as node runs it without a page: text drawn with the font,
// saved as PNG, read back through PhysicsFS, a store in SQLite, music encoded and decoded as
// Vorbis.
#include <SDL.h>
#include <SDL_ttf.h>
#include <physfs.h>
#include <png.h>
#include <sqlite3.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Grows with each failed Expect; main turns any value above zero into exit code 1.
int failures = 0;

// A failure is counted and printed but does not stop the run, so the later checks still report.
void Expect(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    failures += ok ? 0 : 1;
}

// Needs TTF_Init first. Returns null when the font cannot be opened or a drawing step fails;
// otherwise the caller owns the surface and must free it.
SDL_Surface* DrawText() {
    TTF_Font* font = TTF_OpenFont("/font.ttc", 32);
    if (font == nullptr) {
        return nullptr;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Tessel", SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (text == nullptr) {
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any platform. InkedPixels and the PNG
    // functions rely on that layout.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(text);
    return rgba;
}

// Counts pixels that are more than about half opaque. Rows are pitch bytes apart, which may be
// more than width * 4: with pitch 400, the alpha of x=2, y=1 is at 400 + 8 + 3 = 411.
int InkedPixels(const unsigned char* pixels, int width, int height, int pitch) {
    int inked = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            inked += pixels[y * pitch + x * 4 + 3] > 128 ? 1 : 0;
        }
    }
    return inked;
}

bool WritePng(const char* path, SDL_Surface* surface) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = surface->w;
    image.height = surface->h;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path, 0, surface->pixels, surface->pitch, nullptr) != 0;
}

// The name is looked up in the mounted folders, not as a system path. An empty result stands for
// failure; a short read is cleared so that half a file is never passed on.
std::vector<unsigned char> ReadThroughPhysFs(const char* name) {
    std::vector<unsigned char> bytes;
    PHYSFS_File* file = PHYSFS_openRead(name);
    if (file == nullptr) {
        return bytes;
    }
    bytes.resize(PHYSFS_fileLength(file));
    if (PHYSFS_readBytes(file, bytes.data(), bytes.size()) != PHYSFS_sint64(bytes.size())) {
        bytes.clear();
    }
    PHYSFS_close(file);
    return bytes;
}

bool SameAsDecoded(const std::vector<unsigned char>& png, SDL_Surface* surface) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
        return false;
    }
    // Set between the two read calls: the first fills in the file's own format, and both the
    // buffer size and the decoded layout follow from this one.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        return false;
    }
    if (int(image.width) != surface->w || int(image.height) != surface->h) {
        return false;
    }
    // Compared row by row because decoded rows are packed at w * 4 bytes, while surface rows may
    // have padding up to the pitch.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
        if (std::memcmp(row, pixels.data() + y * surface->w * 4, surface->w * 4) != 0) {
            return false;
        }
    }
    return true;
}

// Gives the first column of the first row, or "(error)" when the statement does not compile or
// yields no row.
std::string QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result = "(error)";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // Copied into the string before the finalize below, which ends the life of SQLite's text
        // pointer.
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return result;
}

void CheckStore() {
    sqlite3* memory = nullptr;
    Expect(sqlite3_open(":memory:", &memory) == SQLITE_OK, "sqlite3_open(\":memory:\")");
    sqlite3_close(memory);

    // A file store as the game keeps its preferences: write-ahead log, reopened after closing.
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3_open_v2("/tmp/store.db", &db, flags, nullptr);
    Expect(QueryText(db, "PRAGMA journal_mode=WAL") == "wal", "SQLite write-ahead log on a file");
    sqlite3_exec(db, "CREATE TABLE t(k TEXT PRIMARY KEY, v TEXT); INSERT INTO t VALUES('a','b')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    sqlite3_open_v2("/tmp/store.db", &db, flags, nullptr);
    Expect(QueryText(db, "SELECT v FROM t WHERE k='a'") == "b", "SQLite row kept after reopening");
    sqlite3_close(db);
}

// One second of a 440 Hz tone, encoded to Ogg Vorbis in memory.
std::vector<unsigned char> EncodeTone(int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    std::vector<unsigned char> ogg;
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.3f) != 0) {
        return ogg;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    auto append = [&ogg](const ogg_page& page) {
        ogg.insert(ogg.end(), page.header, page.header + page.header_len);
        ogg.insert(ogg.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    // A Vorbis stream starts with these three header packets, in this order, before any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the headers out even if a page is not full, so that audio starts on a fresh
    // page as the format requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        append(page);
    }
    float** buffer = vorbis_analysis_buffer(&dsp, rate);
    for (int i = 0; i < rate; ++i) {
        // The peak is 0.5, which CheckVorbis relies on when it tests the decoded level.
        buffer[0][i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * i / rate);
    }
    vorbis_analysis_wrote(&dsp, rate);
    // Writing zero samples marks the end of the input. Without it the encoder would hold back its
    // last blocks and not mark the final packet as the end of the stream.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        // No packet is taken here; the block goes through the bitrate manager, which hands out the
        // finished packets in the inner loop.
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) {
                append(page);
            }
        }
    }
    // Pageout only releases pages once they are full enough, so the remainder is flushed here.
    while (ogg_stream_flush(&stream, &page) != 0) {
        append(page);
    }
    // Cleared in reverse order of setup, as the block refers to dsp and dsp to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ogg;
}

// A read position over bytes it does not own; the vector must outlive it.
struct MemoryFile {
    const std::vector<unsigned char>* bytes;
    size_t at = 0;
};

// Follows the fread contract. With size 1, count 4096 and 500 bytes left, it copies 500 and
// returns 500; the next call returns 0, which means the end of the data.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    size_t n = std::min(size * count, file->bytes->size() - file->at);
    std::memcpy(out, file->bytes->data() + file->at, n);
    file->at += n;
    return size == 0 ? 0 : n / size;
}

void CheckVorbis() {
    const int rate = 44100;
    std::vector<unsigned char> ogg = EncodeTone(rate);
    Expect(!ogg.empty(), "Vorbis encoded a tone (" + std::to_string(ogg.size()) + " bytes)");
    MemoryFile file{&ogg};
    OggVorbis_File vorbis;
    // Only reading is provided. Without a seek function vorbisfile treats the source as a plain
    // stream, and without a close function it leaves the vector alone.
    ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) {
        Expect(false, "ov_open_callbacks");
        return;
    }
    long frames = 0;
    double energy = 0;
    float** pcm = nullptr;
    int section = 0;
    // A result of 0 is the end and a negative one an error. Both stop the loop, and an early stop
    // shows up in the frame count below.
    for (long got; (got = ov_read_float(&vorbis, &pcm, 4096, &section)) > 0; frames += got) {
        for (long i = 0; i < got; ++i) {
            energy += double(pcm[0][i]) * pcm[0][i];
        }
    }
    ov_clear(&vorbis);
    double rms = frames > 0 ? std::sqrt(energy / frames) : 0;
    Expect(frames == rate,
           "Vorbis decoded " + std::to_string(frames) + " of " + std::to_string(rate) + " frames");
    // A sine with peak 0.5 has an RMS of 0.5 / sqrt(2), about 0.354, so levels from roughly 0.334
    // to 0.374 pass; lossy coding rules out an exact match.
    Expect(std::fabs(rms - 0.5 / std::sqrt(2.0)) < 0.02,
           "Vorbis tone level " + std::to_string(rms));
}

}  // namespace

int main(int, char** argv) {
    // No video subsystem is started: text is drawn into surfaces in memory, which need no window.
    Expect(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0, "SDL_Init");
    Expect(TTF_Init() == 0, "TTF_Init");
    SDL_Surface* text = DrawText();
    int inked = text != nullptr ? InkedPixels(static_cast<const unsigned char*>(text->pixels),
                                              text->w, text->h, text->pitch)
                                : 0;
    Expect(inked > 100, "SDL_ttf drew text (" + std::to_string(inked) + " pixels)");

    // PhysicsFS must be initialised before mounting, and && keeps that order. With no mount point
    // given, /tmp becomes the root, so the file written as /tmp/text.png is opened below as
    // "text.png".
    Expect(PHYSFS_init(argv[0]) != 0 && PHYSFS_mount("/tmp", nullptr, 0) != 0, "PHYSFS_init");
    if (text != nullptr) {
        Expect(WritePng("/tmp/text.png", text), "libpng wrote a PNG file");
        Expect(SameAsDecoded(ReadThroughPhysFs("text.png"), text),
               "the PNG read through PhysicsFS decodes to the same pixels");
    }
    CheckStore();
    CheckVorbis();
    auto json = nlohmann::json::parse(R"({"stars": [3, 2]})");
    Expect(json["stars"][1] == 2, "nlohmann::json");

    // Accepts null, so this also holds when DrawText failed.
    SDL_FreeSurface(text);
    PHYSFS_deinit();
    TTF_Quit();
    SDL_Quit();
    std::printf("%s\n", failures == 0 ? "all web libraries work" : "some web libraries FAILED");
    return failures == 0 ? 0 : 1;
}
