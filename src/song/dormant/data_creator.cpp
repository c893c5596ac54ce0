/*
 * Packs the built-in lyric, saves it, reports the result and then ends the program.
 */
#include "song/dormant/data_creator.h"

#include "runtime/engine.h"
#include "runtime/log.h"
#include "song/dormant/dat_writing.h"
#include "song/dormant/lyrics_file.h"

namespace song {

void datCreator_songText() {
    const Lyrics songTextArray = arraySongText_ToBuffer();
    const std::string bytes = packLyrics(songTextArray);
    if (!saveDatFile(bytes)) return;
    // Unpacks the saved bytes instead of printing the source array, so the log shows what the
    // packing kept.
    for (const std::string& line : unpackLyrics(bytes)) runtime::logLine(line);
    printResults("SongTextarray", songTextArray.size());
    printRule();
}

void oDataCreator::create() {
    datCreator_songText();
    runtime::screens().endProgram();
}

}  // namespace song
