#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zt {

// A data file built from nothing in the order it is written: every key is a new line (a key written
// twice gives two lines), and a section named again, without regard to case, goes on where it left off,
// so that several writers can fill one section. Names follow IniFile's rule: trimmed, and a line break
// inside a name or value becomes a blank. Sections are parted by a blank line. The result is written
// whole by the caller (FileReplacement), so a failed save never leaves half a file.
class IniWriter {
public:
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    std::string Text() const;

private:
    struct Section {
        std::string name;
        std::vector<std::string> lines;
    };
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> index_; // lower-case name -> position in sections_
};

} // namespace zt
