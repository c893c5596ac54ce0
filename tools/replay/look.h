// A description of the last frame. Places are in units of the logical screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {
class Engine;
}

namespace replay {

class ScriptedDialogs;

struct Look {
    struct Object {
        std::string name;
        std::optional<runtime::Rect> box;
    };
    struct Text {
        std::string text;
        runtime::Rect box;
        double alpha = 1;  ///< its own, before any surface that it lies on
    };
    struct Key {
        int note;
        runtime::Point at;
        bool waiting;
    };

    long frame = 0;
    std::string screen;
    runtime::Size size;
    std::vector<Object> objects;
    std::vector<Text> texts;
    std::vector<Key> keys;
    std::optional<runtime::Rect> tile;
    std::optional<std::string> dialog;
    bool recording = false;
    int voices = 0;
    std::vector<std::string> opened;
    std::vector<std::string> untranslated;
};

Look lookAt(const runtime::Engine& engine, const ScriptedDialogs& dialogs);

}  // namespace replay
