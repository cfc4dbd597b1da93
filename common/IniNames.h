#pragma once

#include <string>
#include <string_view>

namespace zt {

// How section and key names stand in INI text, for every reader and writer of it.

// A name as the text holds it: line breaks (a lone carriage return too) as blanks, outer blanks
// trimmed. Reading, looking up and writing a name all go through this, so a name reads back as written.
std::string IniName(std::string_view name);

// Whether a key, made an IniName, reads back as the same key of the same section. It cannot be empty
// (no key), start with "[" (a section header once its value holds "]") or ";" (a comment), or hold "="
// (the line would split there).
bool IsWritableIniKey(std::string_view key);

// Raises zt::Error naming the file, the section and the key when IsWritableIniKey(key) is false; an
// empty file name stands for text that has no file yet.
void CheckIniKey(std::string_view file, std::string_view section, std::string_view key);

} // namespace zt
