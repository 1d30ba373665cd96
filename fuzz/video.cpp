// The story videos' decryption: the Base64 key and vector files the cloud download leaves, and
// the encrypted file in the video folder. The first byte picks imported parts or a known key.
#include "engine/core/Application.h"
#include "game/services/EncryptFile.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static EncryptFile* decryptor = nullptr;
    static auto engine = fuzz::BootEngine([](engine::Scene& scene) {
        decryptor = &scene.CreateObject("Decryptor").AddComponent<EncryptFile>();
    });
    fuzz::Input input(data, size);
    const uint8_t mode = input.Byte();
    const std::string folder = engine::Application::persistentDataPath();
    decryptor->isKeyImported = decryptor->isIVImported = false;
    if (mode % 2 == 0) {
        fuzz::WriteFile(folder + "/key.txt", input.Part());
        fuzz::WriteFile(folder + "/iv.txt", input.Part());
    } else {
        fuzz::WriteFile(folder + "/key.txt", "MDEyMzQ1Njc4OWFiY2RlZg==");  // 16 bytes
        fuzz::WriteFile(folder + "/iv.txt", "ZmVkY2JhOTg3NjU0MzIxMA==");
    }
    decryptor->ImportKey(folder + "/key.txt");
    decryptor->ImportIV(folder + "/iv.txt");
    fuzz::WriteFile(EncryptFile::EncryptedPath("clip"), input.Rest());
    try {
        decryptor->DecryptVideo("clip");
    } catch (const DecryptException&) {
    }
    return 0;
}
