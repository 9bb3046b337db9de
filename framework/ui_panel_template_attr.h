#pragma once
// Where the panel registry makes a panel type from: a template path for TemplatesManager
// and the name or path of the scene object to put it under. A panel type declares it as
//   static constexpr UIPanelTemplateAttr uiPanelTemplate{"PopUp/PopUpGift", "Canvas/PopUp"};
#include <concepts>
#include <string_view>

namespace tenfold {

struct UIPanelTemplateAttr {
    std::string_view TemplatePath;
    std::string_view AnchorName;
};

template <class T>
concept HasPanelTemplate = requires {
    { T::uiPanelTemplate } -> std::convertible_to<UIPanelTemplateAttr>;
};

// The declared attribute, or none.
template <class T> constexpr const UIPanelTemplateAttr* PanelTemplateOf() {
    if constexpr (HasPanelTemplate<T>)
        return &T::uiPanelTemplate;
    else
        return nullptr;
}

} // namespace tenfold
