#include "tests/support/FailingRename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>

namespace zt::test {

struct FailingRenameAccess {
    static FailingRename*& Current() {
        static FailingRename* current = nullptr; // the one alive, if any
        return current;
    }

    // True when this call is the one to fail.
    static bool Fails(const char* to) {
        FailingRename* armed = Current();
        if (armed == nullptr || armed->failed_ || to == nullptr) {
            return false;
        }
        std::string_view name(to);
        name.remove_prefix(name.find_last_of('/') + 1); // npos + 1 is 0: no folder
        armed->failed_ = name == armed->name_;
        return armed->failed_;
    }
};

FailingRename::FailingRename(std::string fileName) : name_(std::move(fileName)) {
    FailingRenameAccess::Current() = this;
}

FailingRename::~FailingRename() {
    FailingRenameAccess::Current() = nullptr;
}

} // namespace zt::test

extern "C" int rename(const char* from, const char* to) noexcept {
    if (zt::test::FailingRenameAccess::Fails(to)) {
        errno = EIO;
        return -1;
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}
