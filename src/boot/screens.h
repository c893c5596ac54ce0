// What each screen holds.
#pragma once

namespace boot {

void defineScreens();

}  // namespace boot
