#pragma once
// One JSON data table from the resource folder "Data/", members kept in file order.
// Every lookup gives an empty result (nothing, an empty list, null) for a missing file,
// member or element, a value of another shape, or text that does not parse; nothing throws.
//
// Typed lookups convert through nlohmann's from_json for the record type.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/checked_numbers.h"

namespace engine {
class Resources;
}

namespace tenfold {

// Members in file order; numbers convert only into types that hold them.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, double, std::allocator, CheckedNumbers>;

// A text resource as loaded: its name (last path part) and contents.
struct TextAsset {
    std::string name;
    std::string text;
};

class BaseVO {
public:
    static constexpr std::string_view FOLDER = "Data/";

    Json data;

    // The parsed root of "Data/" + dataName; null when missing or unparsable.
    static Json LoadData(const engine::Resources& resources, std::string_view dataName);
    // `data` = the member "data" of that root.
    void LoadDataLocal(const engine::Resources& resources, std::string_view dataName);
    // `data` = the parsed text, or its member "data" when the root has one.
    void LoadData(const TextAsset& textAsset);

    template <class T> std::optional<T> GetData() const { return Convert<T>(data); }
    // Also nothing when the member is null.
    template <class T> std::optional<T> GetData(std::string_view key) const {
        return Convert<T>(Member(key));
    }
    // The member as text: a string's own value, anything else as JSON; "" when absent.
    std::string GetData(std::string_view key) const;
    // Element `level` − 1 of an array; a level past the end reads the last element.
    template <class T> std::optional<T> GetData(int level) const;
    // Element `level` − 1 as it stands, without that clamp; null when out of range.
    Json GetData(int level) const;

    template <class T> std::vector<T> GetDatas() const { return ConvertAll<T>(data); }
    template <class T> std::vector<T> GetDatas(std::string_view key) const {
        return ConvertAll<T>(Member(key));
    }
    template <class T> std::vector<T> GetDatas(std::string_view key_parent, std::string_view key) const;

    // Each element's text parsed as an integer; empty if any does not parse.
    std::vector<int> GetDataIntArray() const;
    // Member names in file order.
    std::vector<std::string> GetKeys() const { return KeysOf(data); }
    std::vector<std::string> GetKeys(std::string_view key) const { return KeysOf(Member(key)); }

    static Json Parse(std::string_view text);

private:
    const Json& Member(std::string_view key) const { return MemberOf(data, key); }
    static const Json& MemberOf(const Json& node, std::string_view key);
    static std::vector<std::string> KeysOf(const Json& node);

    template <class T> static std::optional<T> Convert(const Json& node);
    template <class T> static std::vector<T> ConvertAll(const Json& node);
};

template <class T> std::optional<T> BaseVO::Convert(const Json& node) {
    if (node.is_null() || node.is_discarded()) return std::nullopt;
    try {
        return node.get<T>();
    } catch (const Json::exception&) {
        return std::nullopt; // a record of another shape
    }
}

template <class T> std::vector<T> BaseVO::ConvertAll(const Json& node) {
    if (!node.is_array()) return {};
    std::vector<T> out;
    out.reserve(node.size());
    for (const Json& element : node) {
        std::optional<T> value = Convert<T>(element);
        if (!value) return {};
        out.push_back(std::move(*value));
    }
    return out;
}

template <class T> std::optional<T> BaseVO::GetData(int level) const {
    if (!data.is_array() || data.empty() || level <= 0) return std::nullopt;
    const std::size_t index = std::min(static_cast<std::size_t>(level), data.size()) - 1;
    return Convert<T>(data[index]);
}

template <class T> std::vector<T> BaseVO::GetDatas(std::string_view key_parent, std::string_view key) const {
    return ConvertAll<T>(MemberOf(Member(key_parent), key));
}

} // namespace tenfold
