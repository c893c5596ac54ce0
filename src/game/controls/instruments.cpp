/*
 * Reads and writes the program kept for each channel in the song's statistics, so a changed
 * instrument shows in the next name asked for.
 */
#include "game/controls/instruments.h"

#include "app/text/translation.h"
#include "keyboard/global.h"
#include "song/global.h"
#include "song/selection.h"
#include "sound/registry.h"

namespace game {

std::string instrumentNameOf(int channel) {
    const int program = song::global.channel_statistics[channel].originalProgram;
    return app::getTranslation(sound::getProgram_name(sound::getProgram(program)));
}

void changeInstrument(int program) {
    constexpr int ornamentChannel = 3;
    song::ChannelStatistics& channels = song::global.channel_statistics;
    // Whoever opens the picker sets this channel beforehand; the pick itself carries only the
    // program.
    const int channel = keyboard::global.channel_to_change_instrument;
    channels[channel].originalProgram = program;
    // A built-in song's ornaments belong to its right hand.
    if (channel == 1 && !song::isImported()) channels[ornamentChannel].originalProgram = program;
}

}  // namespace game
