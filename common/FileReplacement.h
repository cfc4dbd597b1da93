#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zt {

// Files replaced together, all or none: each new text goes to a temporary file beside its target, and
// only when every one is complete are they renamed over their targets. A target that is there but is
// no plain file (a folder, a pipe, a device) is refused before anything is renamed. Any failure leaves
// every target as it was and no temporary behind. Until Finish(), the old files are kept aside so that
// a step after Commit() that fails can Undo() the lot.
class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement(); // removes what is left aside; never raises

    void Add(std::filesystem::path target, std::string text);

    // Raises zt::Error("Unable to write to <file>") naming the file that failed.
    void Commit();
    // After Commit(): the old files back in place (a target that did not exist is removed again).
    void Undo() noexcept;
    // After Commit(): the old files are dropped.
    void Finish() noexcept;

private:
    struct Item {
        std::filesystem::path target;
        std::string text;
        std::string temporary; // the new text, until renamed
        std::string backup;    // the old file, while kept aside
        bool existed = false;
        bool replaced = false;
        bool moved = false; // the backup is the old file's only name (no second link could be made)
    };
    std::vector<Item> items_;

    void Discard() noexcept;
};

} // namespace zt
