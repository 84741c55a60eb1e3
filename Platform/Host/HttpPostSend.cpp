/*
 * Splits the address before asking for the loader, so a refused one throws without any module
 * being loaded; the rest goes to the program's one loader.
 */
#include "Platform/Host/HttpPost.h"

#include <stdexcept>

#include "Platform/Host/HttpPostLoader.h"

namespace Platform {

HttpPost::Reply HttpPost::Send(const std::string& url, const Fields& fields, const Limits& limits) {
    const std::optional<Address> address = Split(url);
    if (!address) {
        throw std::invalid_argument("not a web address: " + url);
    }
    return HttpPostLoader::Program().Post(address->origin, address->path, fields, limits);
}

}  // namespace Platform
