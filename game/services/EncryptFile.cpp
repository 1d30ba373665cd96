/*
 * Imports an AES key and vector from Base64 text files and uses them to decrypt cached videos into
 * the temporary cache. ImportKey and ImportIV must both have succeeded before DecryptVideo can
 * decrypt; they may run in either order. A failed import is logged and leaves the earlier value in
 * place, while a failed decryption throws. A video that is not cached is no error and gives an
 * empty result.
 */
#include "game/services/EncryptFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>

#include <openssl/evp.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/io/FileUtil.h"
#include "engine/io/SafePath.h"
#include "game/foundation/startup/PersistentInstance.h"

EncryptFile* EncryptFile::instance = nullptr;

namespace {

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The key length alone picks the cipher: 32 decoded bytes give AES-256. Null for other lengths
// also serves ImportKey as its length check.
const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

}  // namespace

void EncryptFile::Awake() { ClaimPersistentInstance(instance, *this); }
void EncryptFile::OnDestroy() { ReleasePersistentInstance(instance, *this); }

bool EncryptFile::IsSafeVideoName(const std::string& name) {
    // IsSafeName has to run first, since front() needs a non-empty string. Refusing a leading dot
    // keeps out hidden files.
    if (!engine::SafePath::IsSafeName(name) || name.front() == '.') return false;
    // The parameter is an unsigned char because isalnum is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

std::string EncryptFile::VideoFolder() { return engine::Application::persistentDataPath() + "/Video"; }
std::string EncryptFile::EncryptedPath(const std::string& name) { return VideoFolder() + "/" + name + ".enc"; }

// Two kinds of failure come back empty: missing is true when no text could be read, and false when
// the text is not valid Base64.
std::optional<std::vector<std::uint8_t>> EncryptFile::ReadBase64File(const std::string& path, bool* missing) {
    auto text = engine::FileUtil::ReadAllText(path);
    *missing = !text;
    if (!text) return std::nullopt;
    // Whitespace is dropped first, since a line end in the text file would upset both the length
    // check and the decoder.
    std::string b64;
    for (unsigned char c : *text)
        if (!std::isspace(c)) b64 += static_cast<char>(c);
    if (b64.empty() || b64.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(b64.size() / 4 * 3);
    const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(b64.data()), static_cast<int>(b64.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes. A 16-byte key is 24 characters ending in
    // "==": the decoder returns 18, and taking off the 2 padding bytes leaves 16.
    size_t padding = 0;
    if (b64.back() == '=') ++padding;
    if (b64.size() > 1 && b64[b64.size() - 2] == '=') ++padding;
    bytes.resize(static_cast<size_t>(n) - padding);
    return bytes;
}

void EncryptFile::ImportKey(const std::string& KeyImportURL) {
    bool missing = false;
    auto bytes = ReadBase64File(KeyImportURL, &missing);
    if (missing) return engine::Debug::LogError("Key import file not exist!");
    if (!bytes || !CipherFor(bytes->size())) return engine::Debug::LogError("Key import file is not a Base64 AES key");
    encryptKey = std::move(*bytes);
    isKeyImported = true;
    engine::Debug::Log("Key imported.");
}

void EncryptFile::ImportIV(const std::string& IVImportURL) {
    bool missing = false;
    auto bytes = ReadBase64File(IVImportURL, &missing);
    if (missing) return engine::Debug::LogError("IV import file not exist!");
    // The vector is one AES block, 16 bytes, whatever the key length.
    if (!bytes || bytes->size() != 16) return engine::Debug::LogError("IV import file is not a Base64 16-byte vector");
    encryptIV = std::move(*bytes);
    isIVImported = true;
    engine::Debug::Log("IV imported.");
}

// The name is checked before it becomes part of a path. The cache is checked before the key, so an
// absent video gives an empty result even when nothing has been imported yet.
std::optional<std::string> EncryptFile::DecryptVideo(const std::string& key) {
    if (!IsSafeVideoName(key)) throw DecryptException("Refused video name: " + key);
    const std::string source = EncryptedPath(key);
    // Neither the stored video nor the decrypted one is reached through a link.
    if (!engine::ConfinedFolder(engine::Application::persistentDataPath()).FileExists("Video/" + key + ".enc")) {
        engine::Debug::LogWarning("File does not exist at " + source);
        return std::nullopt;
    }
    if (!isKeyImported || !isIVImported) throw DecryptException("Video key and vector are not imported");
    const engine::ConfinedFolder cache(engine::Application::temporaryCachePath());
    const std::string target = cache.PathOf(key + ".webm");
    if (cache.FileExists(key + ".webm")) engine::Debug::Log("Delete exist file and create new file!! Path:" + Slashed(target));
    // The old output goes before decryption starts, so a failure further down cannot leave an
    // earlier copy behind.
    cache.Delete(key + ".webm");
    cache.CreateDirectory("");

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const EVP_CIPHER* cipher = CipherFor(encryptKey.size());
    if (!ctx || !cipher || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, encryptKey.data(), encryptIV.data()) != 1)
        throw DecryptException("Cannot start decrypting " + key);
    std::ifstream in(source, std::ios::binary);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    // Closes the output before deleting it, because some platforms refuse to delete an open file.
    // It returns the exception for the caller to throw.
    auto fail = [&](const std::string& why) {
        out.close();
        engine::FileUtil::DeleteFile(target);
        return DecryptException("Cannot decrypt video " + key + ": " + why);
    };
    if (!in || !out) throw fail("cannot open the files");
    // EVP_DecryptUpdate may write up to a block more than it was given, since it holds data back
    // between calls. The 32 spare bytes cover that.
    std::vector<unsigned char> buffer(64 * 1024), plain(buffer.size() + 32);
    // A short last read ends the stream but its bytes still count: a file of 100,000 bytes is
    // decrypted as 65,536 and then 34,464, after which the loop stops.
    while (in) {
        in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<int>(in.gcount());
        if (got <= 0) break;
        int n = 0;
        if (EVP_DecryptUpdate(ctx.get(), plain.data(), &n, buffer.data(), got) != 1) throw fail("bad data");
        out.write(reinterpret_cast<const char*>(plain.data()), n);
    }
    int n = 0;
    // The padding is checked only here, after the earlier blocks have been written, so a failure
    // has to remove the output as well.
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data(), &n) != 1) throw fail("wrong key or damaged file");
    out.write(reinterpret_cast<const char*>(plain.data()), n);
    // Closing flushes the stream, so a full disk may show only now; the test has to follow the
    // close.
    out.close();
    if (!out) throw fail("cannot write " + target);
    engine::Debug::Log("Video decrypted successfully to " + target);
    return target;
}
