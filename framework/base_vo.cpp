/*
 * Parses JSON text and reads from the table held in `data`. Failures all become a null Json, which
 * the lookups treat as an empty table, so callers need no error handling. The static LoadData
 * returns a root without touching `data`; the other two loaders fill it.
 */
#include "framework/base_vo.h"

#include "engine/core/text.h"
#include "engine/resources/resources.h"

namespace tenfold {

Json BaseVO::Parse(std::string_view text) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    return parsed.is_discarded() ? Json() : parsed;
}

Json BaseVO::LoadData(const engine::Resources& resources, std::string_view dataName) {
    std::optional<std::string> text = resources.LoadText(std::string(FOLDER) + std::string(dataName));
    return text ? Parse(*text) : Json();
}

void BaseVO::LoadDataLocal(const engine::Resources& resources, std::string_view dataName) {
    // A root without the member "data" leaves null here, while the TextAsset overload falls back
    // to the whole root.
    data = MemberOf(LoadData(resources, dataName), "data");
}

void BaseVO::LoadData(const TextAsset& textAsset) {
    Json root = Parse(textAsset.text);
    if (root.is_object() && root.contains("data"))
        data = std::move(root["data"]);
    else
        data = std::move(root);
}

const Json& BaseVO::MemberOf(const Json& node, std::string_view key) {
    // Static, so the returned reference stays valid after the call.
    static const Json NONE;
    if (!node.is_object()) return NONE;
    auto it = node.find(key);
    return it == node.end() ? NONE : *it;
}

std::vector<std::string> BaseVO::KeysOf(const Json& node) {
    std::vector<std::string> keys;
    if (!node.is_object()) return keys;
    for (auto it = node.begin(); it != node.end(); ++it) keys.push_back(it.key());
    return keys;
}

std::string BaseVO::GetData(std::string_view key) const {
    const Json& member = Member(key);
    if (member.is_null()) return {};
    return member.is_string() ? member.get<std::string>() : member.dump();
}

Json BaseVO::GetData(int level) const {
    // Levels count from 1: of three elements, level 3 reads index 2 and level 4 gives null. Zero
    // must be refused before the subtraction, which would wrap.
    if (!data.is_array() || level <= 0 || static_cast<std::size_t>(level) > data.size()) return Json();
    return data[static_cast<std::size_t>(level) - 1];
}

std::vector<int> BaseVO::GetDataIntArray() const {
    if (!data.is_array()) return {};
    std::vector<int> out;
    out.reserve(data.size());
    for (const Json& element : data) {
        const std::string text = element.is_string() ? element.get<std::string>() : element.dump();
        std::optional<int> value = engine::text::ParseInt(text);
        // One bad element empties the whole list, so the remaining values never shift to other
        // positions.
        if (!value) return {};
        out.push_back(*value);
    }
    return out;
}

} // namespace tenfold
