#pragma once
// A type's plain name for objects made on demand: "tenfold::PersistantValue" -> "PersistantValue".
#include <string>
#include <typeinfo>

namespace tenfold {

std::string ShortTypeName(const std::type_info& type);

template <class T> std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace tenfold
