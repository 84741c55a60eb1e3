#pragma once

#include <string>

namespace Platform {

// PhysicsFS must be initialised once per process before any other call and torn down at exit.
// Everything that touches PhysicsFS calls Ensure() first; the owner lives until the program ends.
class PhysFsLibrary {
public:
    static void Ensure();
    // The text of PhysicsFS's most recent error on this thread.
    static std::string LastError();

    PhysFsLibrary(const PhysFsLibrary&) = delete;
    PhysFsLibrary& operator=(const PhysFsLibrary&) = delete;

private:
    PhysFsLibrary();
    ~PhysFsLibrary();
};

}  // namespace Platform
