#pragma once

// What the fuzz targets share: a check that ends the run with its reason (libFuzzer then keeps the input),
// a scratch folder for the process, and silence for code that logs every error to stderr.

#include "platform/QuietStandardError.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zt::fuzz {

// `detail` says which value broke the rule ("" for none).
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail = {}) {
    std::fprintf(stderr, "\nfinding: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) {
        std::fputs("  at: \"", stderr);
        std::fwrite(detail.data(), 1, detail.size(), stderr); // NUL bytes and all
        std::fprintf(stderr, "\" (%zu bytes)\n", detail.size());
    }
    std::abort();
}

inline void Require(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds) {
        Fail(what, detail);
    }
}

// The process's own folder below the temporary folder, removed at exit.
inline const test::TempFolder& Scratch() {
    static const test::TempFolder folder("zt-fuzz");
    return folder;
}

// Sends stderr to /dev/null while it lives.
using QuietStderr = QuietStandardError;

} // namespace zt::fuzz
