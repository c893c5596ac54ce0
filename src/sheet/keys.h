// Key signatures: where their signs stand, and the pitch class of each letter in each key. A key is the
// number of sharps, or minus the number of flats.
#pragma once

#include <array>
#include <cstdlib>
#include <vector>

namespace sheet {

constexpr int mostSigns = 7;
/// The letters C to B without signs.
constexpr std::array<int, 7> diatonic_vals{0, 2, 4, 5, 7, 9, 11};

/// The staff steps of a key's signs on a treble staff, in the order drawn; a bass staff draws each
/// sign two steps lower.
inline std::vector<int> map_key_sig_spaces(int key) {
    constexpr std::array<int, mostSigns> sharps{7, 4, 8, 5, 2, 6, 3};
    constexpr std::array<int, mostSigns> flats{3, 6, 2, 5, 1, 4, 0};
    const auto& order = key > 0 ? sharps : flats;
    return {order.begin(), order.begin() + std::min(std::abs(key), mostSigns)};
}

/// The pitch class of each letter C to B in the key.
inline std::array<int, 7> map_key_sig_midi_vals(int key) {
    // Sharps come in the order F C G D A E B, flats in the order B E A D G C F.
    constexpr std::array<int, mostSigns> sharpLetters{3, 0, 4, 1, 5, 2, 6};
    constexpr std::array<int, mostSigns> flatLetters{6, 2, 5, 1, 4, 0, 3};
    std::array<int, 7> row = diatonic_vals;
    for (int sign = 0; sign < std::min(std::abs(key), mostSigns); ++sign) {
        const int letter = key > 0 ? sharpLetters[sign] : flatLetters[sign];
        row[letter] = (row[letter] + (key > 0 ? 1 : 11)) % 12;
    }
    return row;
}

}  // namespace sheet
