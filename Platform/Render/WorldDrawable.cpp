/*
 * Keeps the list of live drawables: the constructor adds each one and the destructor removes it.
 */
#include "Platform/Render/WorldDrawable.h"

#include <algorithm>

namespace Platform {
namespace {

std::vector<WorldDrawable*>& Registered() {
    // Made on first use, so it exists before the first drawable registers.
    static std::vector<WorldDrawable*> all;
    return all;
}

}  // namespace

WorldDrawable::WorldDrawable() {
    Registered().push_back(this);
}

WorldDrawable::~WorldDrawable() {
    std::erase(Registered(), this);
}

const std::vector<WorldDrawable*>& WorldDrawable::All() {
    return Registered();
}

}  // namespace Platform
