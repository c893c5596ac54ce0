/*
 * Replays the records up to the first note, so that the last setting of each kind before it wins
 * and later changes do not count.
 */
#include "song/opening.h"

namespace song {

Opening findOpening(const Records& records) {
    using enum EventType;
    Opening opening;
    for (const SongEvent& record : records) {
        switch (record.eventType) {
            case eventNoteOn: return opening;
            case eventTempo: opening.tempo = record.beatsPerMinute(); break;
            // Signature records carry their values in the channel and data fields.
            case eventKeySignature: opening.sharps = record.eventChannel; break;
            case eventTimeSignature:
                opening.numerator = record.eventChannel;
                opening.denominator = record.eventData1;
                break;
            case eventControl:
                if (record.eventData1 == sustainPedal) opening.pedalDown = record.eventData2 > 0;
                break;
            default: break;
        }
    }
    return opening;
}

}  // namespace song
