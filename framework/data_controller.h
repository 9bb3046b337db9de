/*
 * Gives each kind of table one slot; every accessor hands its slot to Get, which fills it if empty
 * and returns the loader inside. The slots keep ownership and callers get plain references, so a
 * reference lasts only until Reset. Once a slot is filled, the resources passed by later calls are
 * ignored.
 */
#pragma once
// The data-table loaders of the run, each made (and so loaded) on first access.
//   auto level = DataController::Instance().levelVO(resources).GetData<LevelRecord>("Level", 3);
// The first access fixes the resources a loader reads; Reset() forgets every loader.
#include <memory>

#include "framework/data_tables.h"
#include "framework/singleton.h"

namespace tenfold {

class DataController : public Singleton<DataController> {
public:
    tenfold::EffectVO& effectVO(const engine::Resources& resources) { return Get(_effect_VO, resources); }
    tenfold::UserDataVO& UserDataVo(const engine::Resources& resources) {
        return Get(userData_VO, resources);
    }
    tenfold::SkillsVO& SkillsVO(const engine::Resources& resources) { return Get(skillsVO, resources); }
    tenfold::ShopVO& ShopVO(const engine::Resources& resources) { return Get(shop_VO, resources); }
    tenfold::SoldiersVO& soldiersVO(const engine::Resources& resources) {
        return Get(soldiers_VO, resources);
    }
    tenfold::ItemVO& itemVO(const engine::Resources& resources) { return Get(_item_VO, resources); }
    tenfold::LevelVO& levelVO(const engine::Resources& resources) { return Get(_level_VO, resources); }

    // Destroys the loaders, so references taken earlier dangle and must be fetched again. The next
    // access loads from whatever resources it is given.
    void Reset() {
        soldiers_VO.reset();
        shop_VO.reset();
        skillsVO.reset();
        userData_VO.reset();
        _effect_VO.reset();
        _item_VO.reset();
        _level_VO.reset();
    }

private:
    friend class Singleton<DataController>;
    DataController() = default;

    // V is deduced from the slot. If V's constructor throws, the slot stays empty and the next
    // access tries again.
    template <class V> static V& Get(std::unique_ptr<V>& slot, const engine::Resources& resources) {
        if (!slot) slot = std::make_unique<V>(resources);
        return *slot;
    }

    std::unique_ptr<tenfold::SoldiersVO> soldiers_VO;
    std::unique_ptr<tenfold::ShopVO> shop_VO;
    std::unique_ptr<tenfold::SkillsVO> skillsVO;
    std::unique_ptr<tenfold::UserDataVO> userData_VO;
    std::unique_ptr<tenfold::EffectVO> _effect_VO;
    std::unique_ptr<tenfold::ItemVO> _item_VO;
    std::unique_ptr<tenfold::LevelVO> _level_VO;
};

} // namespace tenfold
