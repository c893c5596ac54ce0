/*
 * Renders the short effects of a fixed table with a sound font's instruments, then trims, levels
 * and packs each as a WAV entry under effects/, in table order.
 */
#include "sounds/effects.h"

namespace sounds {
namespace {

// General MIDI program numbers counted from 1; counted from 0, the celesta would be 8.
constexpr int celesta = 9;
constexpr int marimba = 13;
constexpr int woodblock = 116;
constexpr int applause = 127;

struct Phrase {
    std::string name;
    Take take;
    double seconds = 0;
    Level level;
};

const Phrase phrases[] = {
    {"mouseClick", {woodblock, {{72, 0.2}}}, 0.07, {0.03, 0.25}},
    // Three steps down: a shrug rather than a buzzer.
    {"failed", {marimba, {{67, 0.16}, {63, 0.16}, {60, 1.0}}}, 1.3, {0.10, 0.5}},
    {"applause", {applause, {{60, 4.5}}}, 4.0, {0.08, 0.6}},
    {"collectCoin", {celesta, {{83, 0.08}, {88, 0.8}}}, 0.7, {0.09, 0.4}},
};

}  // namespace

std::vector<RecordedEffect> recordEffects(SoundFont& font) {
    constexpr double attackShare = 0.05;
    std::vector<RecordedEffect> effects;
    for (const Phrase& phrase : phrases) {
        Signal sound = font.record(phrase.take);
        // The start is trimmed before the tail so that seconds counts from the attack, and the
        // level is set on what remains.
        trimToAttack(sound, attackShare);
        trimTail(sound, phrase.seconds);
        setLevel(sound, phrase.level);
        effects.push_back({"effects/" + phrase.name + ".wav", {.samples = toPcm(sound)}});
    }
    return effects;
}

}  // namespace sounds
