#include "common/IniWriter.h"

#include "common/IniNames.h"
#include "common/Text.h"

namespace zt {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return out;
}

std::string Name(std::string_view text) {
    std::string name = OneLine(text);
    const auto first = name.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

void IniWriter::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    CheckIniKey("", section, key); // a key that would change the file's structure is never written
    std::string name = Name(section);
    auto [at, added] = index_.try_emplace(LowerAscii(name), sections_.size());
    if (added) {
        sections_.push_back({std::move(name), {}});
    }
    sections_[at->second].lines.push_back(Name(key) + "=" + OneLine(value));
}

void IniWriter::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniWriter::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string IniWriter::Text() const {
    std::string text;
    for (const Section& section : sections_) {
        if (!text.empty()) {
            text += '\n';
        }
        text += '[' + section.name + "]\n";
        for (const std::string& line : section.lines) {
            text += line;
            text += '\n';
        }
    }
    return text;
}

} // namespace zt
