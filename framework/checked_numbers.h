#pragma once
// The data tables' JSON converts numbers only into types that can hold them. nlohmann casts a
// number straight to the asked type: 1e64 read as int is undefined behaviour, 5000000000 wraps.
// Here such a number is a value of another shape, as a text would be. A record's from_json
// gets the check when it reads over tenfold::Json; nlohmann's DEFINE_TYPE macros read over
// plain nlohmann::json and would not.
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace tenfold {

template <class T, class Number> bool HoldsNumber(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        if constexpr (std::is_integral_v<T>) {
            // Truncation toward zero must land inside the range; NaN fails both sides.
            return value > static_cast<Number>(std::numeric_limits<T>::min()) - 1 &&
                   value < std::ldexp(Number{1}, std::numeric_limits<T>::digits);
        } else {
            return std::abs(value) <= std::numeric_limits<T>::max();
        }
    } else if constexpr (std::is_integral_v<T>) {
        return std::in_range<T>(value);
    } else {
        return true; // any integer of the table fits a float's range
    }
}

template <class T, class = void> struct CheckedNumbers {
    template <class J, class V>
    static auto from_json(J&& j, V& v)
        -> decltype(nlohmann::adl_serializer<T>::from_json(std::forward<J>(j), v), void()) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            using Json = std::decay_t<J>;
            bool fits = true;
            if (const auto* f = j.template get_ptr<const typename Json::number_float_t*>())
                fits = HoldsNumber<T>(*f);
            else if (const auto* i = j.template get_ptr<const typename Json::number_integer_t*>())
                fits = HoldsNumber<T>(*i);
            else if (const auto* u = j.template get_ptr<const typename Json::number_unsigned_t*>())
                fits = HoldsNumber<T>(*u);
            if (!fits) throw Json::out_of_range::create(406, "the number does not fit the field", &j);
        }
        nlohmann::adl_serializer<T>::from_json(std::forward<J>(j), v);
    }

    template <class J, class V>
    static auto to_json(J& j, V&& v)
        -> decltype(nlohmann::adl_serializer<T>::to_json(j, std::forward<V>(v)), void()) {
        nlohmann::adl_serializer<T>::to_json(j, std::forward<V>(v));
    }
};

} // namespace tenfold
