/*
 * Binds each table type to a folder name and runs LoadData from the constructor, so a finished
 * object has already been through its load. The types differ only in DATA_FOLDER; the loading
 * itself is inherited from BaseMutilVO.
 */
#pragma once
// The data-table loaders: each loads its folder under "Data/" when made.
#include "framework/base_mutil_vo.h"

namespace tenfold {

class EffectVO final : public BaseMutilVO {
public:
    static constexpr std::string_view DATA_FOLDER = "Effect";
    // The base is fully built before this body runs, so LoadData can rely on its members.
    explicit EffectVO(const engine::Resources& resources) { LoadData(resources, DATA_FOLDER); }
};

class SkillsVO final : public BaseMutilVO {
public:
    static constexpr std::string_view DATA_FOLDER = "Skills";
    explicit SkillsVO(const engine::Resources& resources) { LoadData(resources, DATA_FOLDER); }
};

class ShopVO final : public BaseMutilVO {
public:
    static constexpr std::string_view DATA_FOLDER = "Shop";
    explicit ShopVO(const engine::Resources& resources) { LoadData(resources, DATA_FOLDER); }
};

class SoldiersVO final : public BaseMutilVO {
public:
    // The folder is Tower although the type says soldiers; renaming one does not carry over to the
    // other.
    static constexpr std::string_view DATA_FOLDER = "Tower";
    explicit SoldiersVO(const engine::Resources& resources) { LoadData(resources, DATA_FOLDER); }
};

class ItemVO final : public BaseMutilVO {
public:
    static constexpr std::string_view DATA_FOLDER = "Items";
    explicit ItemVO(const engine::Resources& resources) { LoadData(resources, DATA_FOLDER); }
};

class LevelVO final : public BaseMutilVO {
public:
    static constexpr std::string_view DATA_FOLDER = "Level";
    explicit LevelVO(const engine::Resources& resources) { LoadData(resources, DATA_FOLDER); }
};

class UserDataVO final : public BaseMutilVO {
public:
    // Plural, unlike the type name.
    static constexpr std::string_view DATA_FOLDER = "UserDatas";
    explicit UserDataVO(const engine::Resources& resources) { LoadData(resources, DATA_FOLDER); }
};

} // namespace tenfold
