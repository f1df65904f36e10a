#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whole files, read and written at once.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    /// Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// Replaces the file in one step. A failure is logged as a warning and leaves the old file as it was.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view text);
};

/// A fresh folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace platform
