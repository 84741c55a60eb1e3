/*
 * Lets SDL read a PhysicsFS file through an SDL_RWops. Open stores the PhysicsFS handle in the
 * stream's hidden data and sets the callbacks, which get it back through FileOf. From then on the
 * handle belongs to the stream, and StreamClose gives up both.
 */
#include "Platform/App/PackagedStream.h"

#include <SDL.h>
#include <physfs.h>

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/PhysFsLibrary.h"

namespace Platform {
namespace {

PHYSFS_File* FileOf(SDL_RWops* stream) {
    return static_cast<PHYSFS_File*>(stream->hidden.unknown.data1);
}

Sint64 StreamSize(SDL_RWops* stream) {
    return PHYSFS_fileLength(FileOf(stream));
}

Sint64 StreamSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    PHYSFS_File* file = FileOf(stream);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = PHYSFS_tell(file);
    } else if (whence == RW_SEEK_END) {
        base = PHYSFS_fileLength(file);
    }
    // For RW_SEEK_SET the base stays 0. In a file of 100 bytes, -10 from the end gives 90. A
    // negative base means PhysicsFS could not tell the position or length.
    const Sint64 target = base + offset;
    if (base < 0 || target < 0 || PHYSFS_seek(file, static_cast<PHYSFS_uint64>(target)) == 0) {
        return SDL_SetError("cannot seek in a packaged file: %s",
                            PhysFsLibrary::LastError().c_str());
    }
    return target;
}

size_t StreamRead(SDL_RWops* stream, void* buffer, size_t size, size_t count) {
    if (size == 0) {
        return 0;
    }
    const PHYSFS_sint64 got = PHYSFS_readBytes(FileOf(stream), buffer, size * count);
    // SDL expects whole items, not bytes: 10 bytes read as items of 4 count as 2. End of file and
    // a failed read both give 0.
    return got > 0 ? static_cast<size_t>(got) / size : 0;
}

size_t StreamWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("packaged files are read-only");
    return 0;
}

int StreamClose(SDL_RWops* stream) {
    // PhysicsFS reports success as nonzero, SDL as 0. The stream is freed either way, so it must
    // not be used again even after -1.
    const int closed = PHYSFS_close(FileOf(stream)) != 0 ? 0 : -1;
    SDL_FreeRW(stream);
    return closed;
}

}  // namespace

SDL_RWops* PackagedStream::Open(const std::string& relative) {
    if (!PackagedData::IsReadableFile(relative)) {
        return nullptr;
    }
    PHYSFS_File* file = PHYSFS_openRead(relative.c_str());
    if (file == nullptr) {
        throw FileError("cannot open packaged file " + relative + ": " +
                        PhysFsLibrary::LastError());
    }
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        // No stream owns the handle yet, so it has to be closed here before throwing.
        PHYSFS_close(file);
        throw FileError("cannot open packaged file " + relative + ": " + SDL_GetError());
    }
    stream->size = StreamSize;
    stream->seek = StreamSeek;
    stream->read = StreamRead;
    stream->write = StreamWrite;
    stream->close = StreamClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = file;
    return stream;
}

}  // namespace Platform
