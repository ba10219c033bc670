// The browser build ships every sound as Ogg Vorbis, so it has no AAC decoder to link.
#include "platform/sdl/sound_stream.h"

namespace qm {

std::unique_ptr<SoundDecoder> openAacDecoder(std::shared_ptr<const std::string>) {
  return nullptr;
}

}  // namespace qm
