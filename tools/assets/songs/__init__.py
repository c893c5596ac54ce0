"""Turns the ABC sources of assets/songs into MIDI files and the catalogue."""
