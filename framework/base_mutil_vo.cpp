/*
 * Reads a folder tree of JSON texts into one flat map keyed by bare file name, then answers
 * lookups by finding the file there and passing the request to its BaseVO. Loading adds to the map
 * without clearing it, so a second load overrides files of the same name and keeps the rest.
 */
#include "framework/base_mutil_vo.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace tenfold {

void BaseMutilVO::LoadData(const engine::Resources& resources, std::string_view dataName) {
    LoadFolder(resources, std::string(BaseVO::FOLDER) + std::string(dataName));
}

void BaseMutilVO::LoadFolder(const engine::Resources& resources, const std::string& folder) {
    for (const std::string& name : resources.ListTexts(folder)) {
        std::optional<std::string> text = resources.LoadText(folder + "/" + name);
        // A listed text that cannot be loaded leaves an earlier entry of that name in place.
        if (!text) continue;
        BaseVO file;
        file.LoadData(TextAsset{name, *text});
        // The null table is stored all the same, so it can replace a good one from a parent
        // folder.
        if (file.data.is_null()) engine::Log::Warning("data: " + folder + "/" + name + " is not JSON");
        if (dic_Data.count(name))
            engine::Log::Warning("data: " + name + " loaded twice, " + folder + " wins");
        dic_Data.insert_or_assign(name, std::move(file));
    }
    // Subfolders come after the folder's own files, which is what lets the deeper of two equal
    // names win.
    for (const std::string& sub : resources.ListFolders(folder)) LoadFolder(resources, folder + "/" + sub);
}

const BaseVO* BaseMutilVO::File(std::string_view file_name) const {
    auto it = dic_Data.find(file_name);
    return it == dic_Data.end() ? nullptr : &it->second;
}

std::vector<int> BaseMutilVO::GetDataIntArray(std::string_view file_name) const {
    const BaseVO* file = File(file_name);
    return file ? file->GetDataIntArray() : std::vector<int>();
}

std::vector<std::string> BaseMutilVO::GetKeys(std::string_view file_name) const {
    const BaseVO* file = File(file_name);
    return file ? file->GetKeys() : std::vector<std::string>();
}

std::vector<std::string> BaseMutilVO::GetKeys(std::string_view file_name, std::string_view key) const {
    const BaseVO* file = File(file_name);
    return file ? file->GetKeys(key) : std::vector<std::string>();
}

} // namespace tenfold
