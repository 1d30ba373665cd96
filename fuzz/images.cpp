// Image bytes as a downloaded cover or a content file gives them.
#include "engine/media/images/Texture2D.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ScratchFolder();  // quiet logs
    engine::Texture2D texture(1, 1, "fuzz");
    if (texture.LoadImage(data, size) && texture.pixels().size() != static_cast<size_t>(texture.width()) *
                                                                         static_cast<size_t>(texture.height()) * 4)
        __builtin_trap();
    return 0;
}
