// The phone's file picker may answer long after it was opened, so its listener lives on every screen.
#pragma once

#include "runtime/objects/object.h"
#include "song/import/import.h"

namespace catalogue {

class oListener_NewMidiFile : public runtime::Object {
public:
    oListener_NewMidiFile() : Object("oListener_NewMidiFile") {}

    void filePicked(const runtime::PickedFile& picked) override {
        song::script_replace_oListener_NewMidiFile(picked);
    }
};

}  // namespace catalogue
