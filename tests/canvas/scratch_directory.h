// Test helpers for the files around the game: a fresh directory removed afterwards, a
// temporary-directory setting or working directory changed for the length of a scope, and a file's
// bytes read or written whole.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// The file's bytes, "" when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenvel2-test-XXXXXX");
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~ScratchDirectory() {
        if (!path_.empty()) {
            std::filesystem::remove_all(path_);
        }
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return path_; }
    bool IsEmpty() const { return std::filesystem::is_empty(path_); }

private:
    std::string path_;
};

// TMPDIR set to a directory, or unset with null, until the end of the scope.
class TemporaryDirectoryOverride {
public:
    explicit TemporaryDirectoryOverride(const char* directory) {
        if (const char* old = std::getenv("TMPDIR")) {
            old_ = old;
        }
        if (directory != nullptr) {
            setenv("TMPDIR", directory, 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    ~TemporaryDirectoryOverride() {
        if (old_) {
            setenv("TMPDIR", old_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    TemporaryDirectoryOverride(const TemporaryDirectoryOverride&) = delete;
    TemporaryDirectoryOverride& operator=(const TemporaryDirectoryOverride&) = delete;

private:
    std::optional<std::string> old_;
};

// The working directory changed until the end of the scope.
class WorkingDirectoryOverride {
public:
    explicit WorkingDirectoryOverride(const std::string& directory)
        : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(directory);
    }
    ~WorkingDirectoryOverride() { std::filesystem::current_path(old_); }
    WorkingDirectoryOverride(const WorkingDirectoryOverride&) = delete;
    WorkingDirectoryOverride& operator=(const WorkingDirectoryOverride&) = delete;

private:
    std::filesystem::path old_;
};
