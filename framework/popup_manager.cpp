/*
 * Defines the static weak pointer that Awake sets to the component.
 */
#include "framework/popup_manager.h"

namespace tenfold {

engine::Weak<PopupManager> PopupManager::ins;

} // namespace tenfold
