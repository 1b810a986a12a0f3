// Sound through SDL2_mixer: every voice on a mixer channel, its volume the source's times the
// master volume. The mixer's own thread only mixes; every call and every check of a finished
// sound happens on the main thread.
#pragma once

namespace engine::sdl {

// Opens the sound device (44.1 kHz stereo, 32 channels, more on demand) and installs it as the
// current runtime's audio backend. False, with one error line, when there is no sound device
// (the dummy driver counts as none); the silent backend then stays.
bool InstallMixerAudio();

}  // namespace engine::sdl
