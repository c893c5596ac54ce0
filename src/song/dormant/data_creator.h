// The developer's tool that writes the built-in lyric as a lyrics file.
#pragma once

#include "runtime/objects/object.h"

namespace song {

/// Asks for the file's name in the save dialog.
void datCreator_songText();

/// Writes the file as soon as it is created, and ends the program.
class oDataCreator : public runtime::Object {
public:
    oDataCreator() : Object("oDataCreator") {}

    void create() override;
};

}  // namespace song
