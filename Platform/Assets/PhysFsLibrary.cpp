#include "Platform/Assets/PhysFsLibrary.h"

#include "Platform/Assets/FileError.h"

#include <physfs.h>

namespace Platform {

PhysFsLibrary::PhysFsLibrary() {
    // The system tells PhysicsFS where the program lies; a browser's page has no program file,
    // and there the root stands for its folder.
    if (PHYSFS_init(nullptr) == 0 && PHYSFS_init("/") == 0) {
        throw FileError("cannot start PhysicsFS: " + LastError());
    }
}

PhysFsLibrary::~PhysFsLibrary() {
    PHYSFS_deinit();
}

void PhysFsLibrary::Ensure() {
    // Initialised once even when threads race here. If the constructor throws, the static stays
    // unbuilt and the next call tries again.
    static PhysFsLibrary owner;
}

// Fetching the code also resets it, so call this once per failure and keep the text.
std::string PhysFsLibrary::LastError() {
    const char* text = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    return text != nullptr ? text : "unknown error";
}

}  // namespace Platform
