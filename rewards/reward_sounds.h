#pragma once
// The sound player as the reward screens use it; silent when the run has none.
#include <string_view>

namespace tenfold {

void Click();
void PlaySound(std::string_view name);
void StopSound(std::string_view name);
void PlayBackGround();
void StopBackGround();

} // namespace tenfold
