#pragma once
// Decryption of the encrypted story videos: the key and vector are imported from the Base64 text
// files the cloud download leaves in the data folder; a cached "<data>/Video/<name>.enc"
// (AES-CBC, PKCS7, key length choosing AES-128/192/256) is streamed into a playable
// "<name>.webm" in the temporary cache. Video names are single safe file names; any other name is
// refused before a file is touched.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies destroy
// their object.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"

class DecryptException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EncryptFile : public engine::Component {
public:
    static EncryptFile* instance;

    std::vector<std::uint8_t> encryptKey;
    std::vector<std::uint8_t> encryptIV;
    bool isKeyImported = false;
    bool isIVImported = false;

    void ImportKey(const std::string& KeyImportURL);
    void ImportIV(const std::string& IVImportURL);

    // The playable file's path; none when the encrypted file is not cached. Throws
    // DecryptException before the key and vector are imported, for a name outside the safe set, a
    // wrong key or a damaged file (no partial file is left behind).
    std::optional<std::string> DecryptVideo(const std::string& key);

    // Letters, digits, "_" and "-" (and "." inside), as one file name.
    static bool IsSafeVideoName(const std::string& name);
    static std::string VideoFolder();      // <data>/Video
    static std::string EncryptedPath(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The decoded bytes of a Base64 text file; none when missing or not Base64.
    static std::optional<std::vector<std::uint8_t>> ReadBase64File(const std::string& path, bool* missing);
};
