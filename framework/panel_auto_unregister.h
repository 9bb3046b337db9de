#pragma once
// Sits on every registered panel's object and takes the registration away with it.
#include <typeinfo>

#include "engine/scene/component.h"

namespace tenfold {

class PanelAutoUnRegister final : public engine::Component {
public:
    const std::type_info* panelType = nullptr;
    bool clearTemplate = false; // stored only

protected:
    void OnDestroy() override;
};

} // namespace tenfold
