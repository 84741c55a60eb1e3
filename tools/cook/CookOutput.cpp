/*
 * Puts cooked pictures and sounds under one root folder. Each write calls Prepare, which makes the
 * folder and names a temporary file, then fills that file, then calls Commit, which renames it and
 * records its name. A folder, byte write or rename that fails throws before the name is recorded.
 */
#include "CookOutput.h"

#include <fstream>
#include <stdexcept>

#include "PngFile.h"
#include "Vorbis.h"
#include "Wav.h"

namespace TesselCook {

CookOutput::CookOutput(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path CookOutput::Prepare(const std::string& file) {
    const std::filesystem::path target = root_ / file;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
        throw std::runtime_error("cannot make the folder " + target.parent_path().string() + ": " +
                                 error.message());
    }
    // The part file shares the target's folder, so the move is a plain rename within it: "a/b.png"
    // goes through "a/b.png.part".
    return target.string() + ".part";
}

void CookOutput::Commit(const std::filesystem::path& part, const std::string& file) {
    std::error_code error;
    std::filesystem::rename(part, root_ / file, error);
    if (error) {
        throw std::runtime_error("cannot move " + part.string() +
                                 " into place: " + error.message());
    }
    written_.push_back(file);
}

void CookOutput::Picture(const std::string& resource, const Image& image, bool dither) {
    const std::string file = resource + ".png";
    const std::filesystem::path part = Prepare(file);
    SavePng(image, part, dither);
    Commit(part, file);
}

void CookOutput::WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path part = Prepare(file);
    std::ofstream stream(part, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    stream.close();
    // Tested after close() because buffered bytes may fail only then; a failed open shows here
    // too, as the stream keeps its error state.
    if (!stream) {
        throw std::runtime_error("cannot write " + part.string());
    }
    Commit(part, file);
}

void CookOutput::Sound(const std::string& resource, const std::vector<float>& samples) {
    WriteBytes(resource + ".wav", EncodeWav(samples));
}

void CookOutput::Music(const std::string& resource, const std::vector<float>& samples) {
    // Quality 0 keeps a calm mono piece clear at a few hundred kilobytes.
    WriteBytes(resource + ".ogg", EncodeVorbis(samples, 0.0f));
    std::error_code error;
    // Runs once the .ogg is in place, so a failed write leaves the old sound; a missing .wav is no
    // error to remove().
    std::filesystem::remove(root_ / (resource + ".wav"), error);
    if (error) {
        throw std::runtime_error("cannot remove the old " + resource + ".wav: " + error.message());
    }
}

}  // namespace TesselCook
