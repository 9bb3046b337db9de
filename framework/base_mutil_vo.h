#pragma once
// A folder of JSON data tables under "Data/", each file a BaseVO kept by its name.
// Files in subfolders are loaded too; when two share a name the one loaded last (deeper,
// then later in name order) wins, with a warning. Lookups of a file that was not loaded
// give an empty result.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base_vo.h"

namespace tenfold {

class BaseMutilVO {
public:
    std::map<std::string, BaseVO, std::less<>> dic_Data;

    // Every text resource in "Data/" + dataName and its subfolders.
    void LoadData(const engine::Resources& resources, std::string_view dataName);
    void LoadDataByDirectories(const engine::Resources& resources, std::string_view dataName) {
        LoadData(resources, dataName);
    }

    template <class T> std::optional<T> GetData(std::string_view file_name, int level) const {
        const BaseVO* file = File(file_name);
        return file ? file->GetData<T>(level) : std::nullopt;
    }
    template <class T> std::optional<T> GetDataByName(std::string_view file_name) const {
        const BaseVO* file = File(file_name);
        return file ? file->GetData<T>() : std::nullopt;
    }
    template <class T>
    std::optional<T> GetDataByName(std::string_view file_name, std::string_view key) const {
        const BaseVO* file = File(file_name);
        return file ? file->GetData<T>(key) : std::nullopt;
    }
    template <class T> std::vector<T> GetDatasByName(std::string_view file_name) const {
        const BaseVO* file = File(file_name);
        return file ? file->GetDatas<T>() : std::vector<T>();
    }
    template <class T> std::vector<T> GetDatasByName(std::string_view file_name, std::string_view key) const {
        const BaseVO* file = File(file_name);
        return file ? file->GetDatas<T>(key) : std::vector<T>();
    }
    template <class T>
    std::vector<T> GetDatasByName(std::string_view file_name, std::string_view key_parent,
                                  std::string_view key) const {
        const BaseVO* file = File(file_name);
        return file ? file->GetDatas<T>(key_parent, key) : std::vector<T>();
    }
    std::vector<int> GetDataIntArray(std::string_view file_name) const;
    std::vector<std::string> GetKeys(std::string_view file_name) const;
    std::vector<std::string> GetKeys(std::string_view file_name, std::string_view key) const;

    const BaseVO* File(std::string_view file_name) const;

private:
    void LoadFolder(const engine::Resources& resources, const std::string& folder);
};

} // namespace tenfold
