#pragma once
// Type names as the game prints them: "Tavrek.Utility.FileSystem" and "FileSystem".
#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);
// Namespace-qualified name with "." separators.
std::string FullTypeName(const std::type_info& type);
// The name after the last namespace separator.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() { return FullTypeName(typeid(T)); }
template <class T>
std::string SimpleTypeName() { return SimpleTypeName(typeid(T)); }

}  // namespace engine
