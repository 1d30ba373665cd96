/*
 * Demangles a type's name through the C++ ABI, then rewrites it with dots and cuts it down to its
 * last part, each function building on the one before.
 */
#include "engine/core/scene/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(type.name());
}

std::string FullTypeName(const std::type_info& type) {
    std::string name = DemangledName(type);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // Ignore separators inside template arguments.
    size_t end = full.find('<');
    // The backward search starts at the first '<', so "a.B<c.D>" gives "B<c.D>".
    size_t dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace engine
