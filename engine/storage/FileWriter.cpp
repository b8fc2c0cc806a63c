/*
 * Checks names and writes whole files by way of a temporary file. Both Write overloads end in the
 * text version, which resolves the path and hands it to WriteFile. There the order matters: create
 * the folder, write and sync a temporary file, close it, rename it over the target, then sync the
 * folder. Errors come back in the FileWriteResult, and the temporary file is unlinked when a step
 * between its creation and the rename fails.
 */
#include "engine/storage/FileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr size_t kMaxNameBytes = 255;
// Room left for the temporary file's prefix and suffix beside a sanitised name.
constexpr size_t kMaxSanitisedBytes = 200;

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes a descriptor on every path out of a write.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd; }
    // Closing can report a write error that came late, so the result is returned. The descriptor
    // is forgotten even on failure, because its number may soon belong to another file.
    bool Close() {
        if (fd < 0) {
            return true;
        }
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

// One write may take fewer bytes than asked: if 4096 of 10000 go out, the loop continues with the
// other 5904. A signal that interrupts the call just leads to another try.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A fresh name for a temporary file beside the target; the caller opens it exclusively and asks again if it
// already exists, so two writers never share one.
std::string TemporaryName(const std::string& targetName) {
    // The process id separates processes and the atomic counter separates threads and calls. With
    // 200 bytes of name, a 10-digit id and a 20-digit counter the result is 237 bytes, under the
    // 255 limit.
    static std::atomic<unsigned long> counter{0};
    // Cut long names so the temporary name still fits the file system's limit.
    return "." + targetName.substr(0, kMaxSanitisedBytes) + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
}

bool SyncFolder(const fs::path& folder) {
    // Syncing a directory's own descriptor makes its entries, such as a rename, lasting.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.get() >= 0 && ::fsync(directory.get()) == 0;
}

FileWriteResult Failure(const fs::path& target, std::string what) {
    FileWriteResult result;
    result.path = target.string();
    result.error = "cannot write " + target.string() + ": " + std::move(what);
    return result;
}

FileWriteResult WriteFile(const fs::path& target, std::string_view bytes) {
    const fs::path folder = target.parent_path();
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) {
        return Failure(target, folderError.message());
    }

    fs::path temporary;
    int fd = -1;
    // EEXIST means the name is taken, and the next round gets a new one from the counter. Any
    // other error ends the write.
    while (fd < 0) {
        temporary = folder / TemporaryName(target.filename().string());
        // The temporary file sits in the target's folder so that the rename stays within one file
        // system. O_EXCL makes open fail on an existing file instead of reusing it.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return Failure(target, ErrnoText(errno));
        }
    }

    Descriptor file(fd);
    // Synced before the rename; otherwise a crash could leave the target's name on a file whose
    // bytes had not reached the disk.
    const bool written = WriteAll(file.get(), bytes.data(), bytes.size()) && ::fsync(file.get()) == 0;
    // Saved now because Close may overwrite errno. It is used when writing or syncing failed; if
    // just the close failed, errno still holds its reason.
    const int writeError = errno;
    const bool closed = file.Close();
    if (!written || !closed) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return Failure(target, ErrnoText(error));
    }
    // The rename replaces an existing target in one step, so a reader opening it gets the old file
    // or the new one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(target, ErrnoText(error));
    }
    // The rename is only as lasting as the folder entry that records it.
    if (!SyncFolder(folder)) {
        // The target already holds the new bytes here; the failure says that the rename may not
        // survive a crash.
        return Failure(target, "the folder could not be synced: " + ErrnoText(errno));
    }
    FileWriteResult result;
    result.ok = true;
    result.path = target.string();
    return result;
}

} // namespace

bool FileWriter::IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") {
        return false;
    }
    // The length is given because the list contains a NUL, where a view made from the bare literal
    // would end.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool FileWriter::IsSafeRelativePath(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.front() == '/') {
        return false;
    }
    size_t start = 0;
    while (true) {
        const size_t slash = relativePath.find('/', start);
        // Without a further slash the count is still large enough for substr to run to the end.
        // "a/b.png" gives "a", then "b.png"; "a//b" and "a/" each give an empty part and are
        // refused.
        const std::string_view part = relativePath.substr(start, slash - start);
        if (!IsSafeFileName(part)) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

std::string FileWriter::SanitiseFileName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        const bool reserved = std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += (byte < 0x20 || byte == 0x7f || reserved) ? '_' : c;
    }
    if (name.size() > kMaxSanitisedBytes) {
        // A three-byte character at bytes 199 to 201 has a continuation byte at 200, so the cut
        // steps back to 199 and drops the character whole.
        size_t cut = kMaxSanitisedBytes;
        // Never split a UTF-8 sequence: step back over continuation bytes.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        name.resize(cut);
    }
    // Done after the cut, so a result can reach 201 bytes. Empty text becomes "_" and ".." becomes
    // "_..".
    if (name.empty() || name.front() == '.') {
        name.insert(name.begin(), '_');
    }
    return name;
}

std::optional<fs::path> FileWriter::ResolveInside(const fs::path& folder, std::string_view relativePath) {
    if (!IsSafeRelativePath(relativePath)) {
        return std::nullopt;
    }
    return folder / fs::path(relativePath);
}

FileWriteResult FileWriter::Write(const fs::path& folder, std::string_view relativePath,
                                  std::string_view bytes) {
    const std::optional<fs::path> target = ResolveInside(folder, relativePath);
    if (!target) {
        // The refused name goes into the error text, while the result's path gets a placeholder.
        return Failure(folder / "<unsafe name>", "the name '" + std::string(relativePath) +
                                                     "' would leave the folder or is not a file name");
    }
    return WriteFile(*target, bytes);
}

FileWriteResult FileWriter::Write(const fs::path& folder, std::string_view relativePath,
                                  std::span<const std::uint8_t> bytes) {
    return Write(folder, relativePath,
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace engine
