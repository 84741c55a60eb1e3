#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Platform::Testing {

// A disk of its own of a few KiB (a tmpfs), for what a full disk does. Mounting needs root: where
// it cannot be mounted, Mounted() is false and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(int kibibytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessel-disk-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        path_ = pattern;
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Path() const { return path_; }

    // Takes every byte left with one file of that name.
    void Fill(const std::string& name = "filler") const {
        std::ofstream out(path_ + "/" + name, std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        // A stream's buffer may hold the last part; what fits of it goes byte by byte.
        out.clear();
        while (out.put('x') && out.flush()) {
        }
    }

private:
    std::string path_;
    bool mounted_ = false;
};

}  // namespace Platform::Testing
