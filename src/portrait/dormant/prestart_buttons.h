// What may stand on the tiles game's screen before the first hit: a hint to wait and hold the phone
// upright, and three buttons that choose the background, the number of lanes and the tiles or bombs
// look. The game shows none of them at present.
#pragma once

#include <string>

#include "portrait/tiles_game.h"
#include "runtime/draw/canvas.h"

namespace portrait {

struct PreStart {
    int preventStart = 120;  ///< frames that the waiting hint still shows
    std::string txt_skin;
    std::string txt_columns;
    std::string txt_switch_bombs;

    /// Takes the labels in the current language.
    void setLabels();
};

/// 4, 5 and 6 lanes in turn; any other number gives 4.
int nextColumns(int rows);
/// The six backgrounds in turn.
int nextSkin(int skin);
/// "Columns" and the number, the number first in a right-to-left language.
std::string columnsLabel(int rows);

void draw_prevent_start(runtime::Canvas& canvas, const oGame_Portrait& game, PreStart& state);
void draw_and_check_button_skin(runtime::Canvas& canvas, oGame_Portrait& game, const PreStart& state);
void draw_and_check_button_rows_number(runtime::Canvas& canvas, oGame_Portrait& game, PreStart& state);
void draw_and_check_button_game_mode(runtime::Canvas& canvas, oGame_Portrait& game, const PreStart& state);

}  // namespace portrait
