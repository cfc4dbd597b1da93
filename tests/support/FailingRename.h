#pragma once

// A rename() that fails once where a test says, to break a replacement of files between its steps as a
// full disk or a vanished folder would, with no hook in the code under test: FailingRename.cpp defines
// rename() for the test program it is built into, in place of the C library's, and forwards every other
// call to renameat(). Build it into a test executable's sources (not a library), so it is always linked.

#include <string>

namespace zt::test {

class FailingRename {
public:
    // While this lives, the first rename() onto a file named fileName (in any folder) fails with EIO.
    explicit FailingRename(std::string fileName);
    FailingRename(const FailingRename&) = delete;
    FailingRename& operator=(const FailingRename&) = delete;
    ~FailingRename();

    bool Failed() const { return failed_; } // whether that rename() came

private:
    std::string name_;
    bool failed_ = false;
    friend struct FailingRenameAccess;
};

} // namespace zt::test
