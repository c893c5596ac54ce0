/*
 * Stores the first test song as a ".dat" file in one of two widths, and reads 16-bit values back
 * into `arr`. Both writers fill `arr` first and then work on a span into it, which leaves out the
 * end mark. The readers lay the file's values over whatever `arr` already holds.
 */
#include "song/dormant/song_data_tools.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/engine.h"
#include "runtime/log.h"
#include "song/dormant/dat_writing.h"
#include "song/dormant/test_songs.h"
#include "song/global.h"

namespace song {
namespace {

void report(std::span<const int> values) {
    printResults("array", values.size());
    findMaxMinVolume(values);
    printRule();
}

}  // namespace

void SongDataTools::datCreator_midiNumbers() {
    arr = arrayMidi_ToBuffer();
    const std::span values = storedValues(arr);
    // This changes `arr` itself through the span, so the report below also counts the scaled
    // values.
    scaleForShorts(values);
    const std::string bytes = packValues(values, ValueWidth::shortValues);
    if (!saveDatFile(bytes)) return;
    // The values are unpacked again from the packed bytes, so the log shows what the 16-bit form
    // holds, clamping included.
    for (const int value : unpackShorts(bytes, values.size())) runtime::logLine(std::to_string(value));
    report(values);
}

void SongDataTools::analizerCreation_old4() {
    arr = arrayMidi_ToBuffer();
    const std::span values = storedValues(arr);
    // 32 bits hold a tempo such as 500000 as it is, so nothing is scaled here.
    if (saveDatFile(packValues(values, ValueWidth::longValues))) report(values);
    runtime::screens().endProgram();
}

void SongDataTools::convertDatFile_Midi_OLD(std::size_t arrayLength) {
    runtime::logLine(fmt::format("converted filename={} from buffer to an array", global.fileName));
    const NumberList values = unpackShorts(runtime::files().read(global.fileName).value_or(""), arrayLength);
    if (values.size() < arrayLength) runtime::logLine(fmt::format("found only {} values", values.size()));
    // The array grows if needed but never shrinks: four values read over an array of ten replace
    // the first four and leave the other six.
    arr.resize(std::max(arr.size(), values.size()));
    std::ranges::copy(values, arr.begin());
}

void SongDataTools::convertDatFile_Midi(std::size_t arrayLength) {
    convertDatFile_Midi_OLD(arrayLength);
    // The file is still read and logged before the whole array is replaced.
    if (arrTestingMode) arr = TestArrayOveritingSong();
}

void findMaxMinVolume(std::span<const int> values) {
    const Range range = velocityRange(values);
    runtime::logLine(fmt::format("***min={}", range.lowest));
    runtime::logLine(fmt::format("***max={}", range.highest));
}

}  // namespace song
