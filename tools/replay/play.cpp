#include "replay/play.h"

#include <stdexcept>

#include "app/rooms.h"
#include "runtime/engine.h"

namespace replay {

void startFromMenu(std::string_view mode, const std::string&) {
    if (runtime::screens().current() != app::rm_MENU_LANDSCAPE)
        throw std::runtime_error("the menu is not open");
    if (mode == "free") return app::roomChange(app::roomChangePractice);
    throw std::runtime_error("unknown mode: " + std::string(mode));
}

}  // namespace replay
