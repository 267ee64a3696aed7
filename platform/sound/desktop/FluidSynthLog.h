#pragma once

// FluidSynth writes its complaints to the standard error itself, and it reads a MIDI file
// only when the music starts, so a broken file would be complained about at every start of
// the music. From this call on, each distinct complaint (panic, error or warning) is
// written once and its repeats are dropped. Safe to call more than once.
void sayEachFluidSynthComplaintOnce();
