#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The outcome of one file write; `path` is the file written, `error` says what failed.
struct FileWriteResult {
    bool ok = false;
    std::string path;
    std::string error;

    explicit operator bool() const { return ok; }
};

// Writes whole files into a folder so that a reader, or the next run after a crash, sees either the old
// file or the new one, never a part: the bytes go to a temporary file beside the target, are synced, and
// the temporary file is renamed over the target. Names are checked to stay inside the folder: no "..",
// no absolute paths, no empty parts. Names built from game data go through SanitiseFileName first.
class FileWriter {
public:
    // A bare file name: not empty, not "." or "..", no separator, no NUL, at most 255 bytes.
    static bool IsSafeFileName(std::string_view name);
    // A relative path of bare names joined by '/', such as "CarThumbs/Car.png".
    static bool IsSafeRelativePath(std::string_view relativePath);
    // Turns any text into a safe bare name: separators, control and reserved characters become '_', a
    // leading dot is replaced so no hidden or parent names come out, and the length is bounded.
    static std::string SanitiseFileName(std::string_view text);
    // folder/relativePath when relativePath is safe, else nullopt.
    static std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder,
                                                              std::string_view relativePath);

    // Writes `bytes` to folder/relativePath, creating the folders on the way.
    static FileWriteResult Write(const std::filesystem::path& folder, std::string_view relativePath,
                                 std::string_view bytes);
    static FileWriteResult Write(const std::filesystem::path& folder, std::string_view relativePath,
                                 std::span<const std::uint8_t> bytes);
};

} // namespace engine
