// Everything that a device tells the game. Events are handed over at the start of a frame.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

/// Letters and digits have the codes of their capitals in ASCII. A phone's Back button is Backspace.
enum class Key : std::uint8_t {
    // clang-format off
    Backspace = 8, Enter = 13, Shift = 16, Control = 17, Space = 32, Left = 37, Up, Right, Down,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
};

struct FingerEvent {
    enum class Kind { down, move, up };
    Kind kind;
    int finger;
    Point at;  ///< on the logical screen
};

struct KeyEvent {
    Key key;
    bool down;
};

struct TextTyped {
    std::string text;
};

/// The last typed character is taken back.
struct TextErased {};

/// The app went to the background, or came back from it.
struct AppPaused {
    bool inBackground;
};

struct DialogAnswer {
    int id;
    bool yes;  ///< an alert's OK counts as yes
};

/// The phone's file picker has answered.
struct PickedFile {
    std::string originalName;
    std::string path;  ///< a full path; empty when nothing was picked

    static PickedFile at(const std::string& path) { return {path.substr(path.find_last_of('/') + 1), path}; }
};

/// One buffer from the microphone.
struct Recording {
    static constexpr int sampleRate = 16000;
    static constexpr int length = 1600;
    std::vector<std::int16_t> samples;
};

struct HttpReply {
    enum class Status { complete, inProgress, failed };
    int id = 0;
    Status status = Status::failed;
    int httpStatus = 0;
    std::string body;  ///< whole only when complete
    double sizeSoFar = 0;
    double totalSize = 0;  ///< 0 when unknown
};

using Event = std::variant<FingerEvent, KeyEvent, TextTyped, TextErased, AppPaused, DialogAnswer, PickedFile,
                           Recording, HttpReply>;

}  // namespace runtime
