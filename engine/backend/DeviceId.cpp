/*
 * Loads the install's id from its file or makes and stores a new one. LoadOrCreate ties the steps
 * together: ReadWhole fetches the text, IsWellFormed judges it, and NewRandomId and WriteId supply
 * a replacement. A new id is returned only once it is stored, so no login can use an id that the
 * next start would not find.
 */
#include "engine/backend/DeviceId.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace engine {

namespace {

// A file that cannot be opened gives an empty text, which IsWellFormed then refuses.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text;
    char buffer[128];
    // The last, short read fails but still delivers bytes, so gcount is checked too: a 37-byte
    // file arrives in one failed read, and the next finds nothing.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        // An id is 36 characters, so a longer file is already wrong and need not be read to its
        // end.
        if (text.size() > 256) {
            break;
        }
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// Writes the id into a new file that only the owner may read or write, then moves it in place.
bool WriteId(const std::filesystem::path& path, const std::string& id, std::string* error) {
    // The temporary file lies in the same folder because rename replaces a file in one step only
    // within a file system. A leftover from an interrupted run is removed first, since O_EXCL
    // refuses an existing file.
    const std::filesystem::path temporary = path.string() + ".tmp";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error =
            "the device id cannot be written in " + path.parent_path().string() + ": " + std::strerror(errno);
        return false;
    }
    const std::string line = id + "\n";
    // The data is synced before the rename, so the final name does not come to stand for a
    // half-written id.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                         ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        *error =
            "the device id cannot be written in " + path.parent_path().string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string DeviceId::NewRandomId() {
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(device() & 0xFF);
    }
    // Sets the UUID's version and variant bits and keeps the rest random: 0xAB becomes 0x4B in
    // byte 6, and 0xFF becomes 0xBF in byte 8.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes land at text positions 8, 13, 18 and 23, the ones IsWellFormed
        // expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        id += Hex[bytes[i] >> 4];
        id += Hex[bytes[i] & 0x0F];
    }
    return id;
}

// Checks only the shape: upper-case digits are refused, and the version and variant bits are not
// looked at.
bool DeviceId::IsWellFormed(std::string_view id) {
    if (id.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> DeviceId::LoadOrCreate(const std::filesystem::path& folder, std::string* error) {
    std::string ignored;
    std::string& reason = error != nullptr ? *error : ignored;
    const std::filesystem::path path = folder / FileName;
    std::error_code code;
    // A failure here is not reported at once; WriteId then fails to create its file and gives the
    // reason.
    std::filesystem::create_directories(folder, code);
    if (std::filesystem::exists(path, code)) {
        const std::string kept = ReadWhole(path);
        if (IsWellFormed(kept)) {
            // A copy restored from a backup may have come back readable by others.
            ::chmod(path.c_str(), 0600);
            return kept;
        }
        // Replaces an older .bad file. If this rename fails, WriteId's own rename still puts the
        // new id over the unusable file.
        std::filesystem::rename(path, folder / (std::string(FileName) + ".bad"), code);
    }
    std::string id = NewRandomId();
    if (!WriteId(path, id, &reason)) {
        return std::nullopt;
    }
    return id;
}

} // namespace engine
