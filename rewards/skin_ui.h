#pragma once
// A tile of the skin shop: the skin's figure, a selection border, a worn tick and ribbon,
// and a lock.
// Tapping it wears an owned (or loaned) skin, or previews a locked one and offers it.
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/visual/material.h"

namespace tenfold {

class ShopSkinUI;

class SkinUI final : public engine::Component {
public:
    std::shared_ptr<engine::visual::Material> material;
    engine::Weak<engine::ui::Image> imgSkin;
    engine::Weak<engine::ui::Image> imgBorder;   // selection
    engine::Weak<engine::ui::Image> imgTick;     // worn
    engine::Weak<engine::GameObject> wornRibbon; // worn, in words
    bool checkUnlock = false;                    // owned
    bool skinCurrent = false;
    bool skinUsing = false;
    bool unlock1Day = false; // the loan of every skin runs
    int id = 0;
    int price = 0;
    int adsPrice = 0;
    engine::Weak<engine::GameObject> lockObject;
    std::function<void(SkinUI&)> OnChooseSkinAction;
    engine::Weak<ShopSkinUI> shop; // the shop that made the tile

    // The tile's tap.
    void ChooseSkin();
    // Owns and wears the skin.
    void UnlockSkin();

    void SetBorder(bool on);
    void SetTick(bool on);
    // Owned or loaned skins show in their full colour without the lock.
    void ShowLocked(bool locked);

protected:
    void Start() override;
};

} // namespace tenfold
