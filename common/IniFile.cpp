#include "common/IniFile.h"
#include "common/Text.h"

#include "common/Error.h"
#include "common/FileReplace.h"
#include "common/IniNames.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {
namespace {

constexpr std::size_t kMaxValueLength = 2047;
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

enum class LineKind { Other, Header, Entry };

struct Classified {
    LineKind kind = LineKind::Other;
    std::string name; // section name or key, an IniName
};

// Blank lines, comments (";") and lines without "=" belong to no key.
Classified Classify(std::string_view raw) {
    const std::string_view text = Trim(raw);
    if (text.empty() || text.front() == ';') {
        return {};
    }
    if (text.front() == '[') {
        if (const auto close = text.rfind(']'); close != std::string_view::npos) {
            return {LineKind::Header, IniName(text.substr(1, close - 1))};
        }
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        return {};
    }
    std::string key = IniName(text.substr(0, equals));
    if (key.empty()) {
        return {};
    }
    return {LineKind::Entry, std::move(key)};
}

// A value reads the way a name does (a lone carriage return is a blank, as it is written), cut to length
// with no blanks left at the cut, which would not survive being written and read again.
std::string ValueOf(std::string_view raw) {
    std::string value = IniName(raw.substr(raw.find('=') + 1));
    if (value.size() > kMaxValueLength) {
        value = IniName(std::string_view(value).substr(0, kMaxValueLength));
    }
    return value;
}

// A line break inside a value would split the line; it becomes a blank.
std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return out;
}

bool ParseDigits(std::string_view digits, int base, uint64_t limit, uint64_t& out) {
    if (digits.empty()) {
        return false;
    }
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out, base);
    return ec == std::errc() && end == digits.data() + digits.size() && out <= limit;
}

enum class ReadResult { Read, Missing, Failed };

ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    // Not blocking: a named pipe in place of the file would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd); // a folder, pipe or device is no data file, and never endless input
        return ReadResult::Failed;
    }
    char buffer[65536];
    ReadResult result = ReadResult::Read;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            result = ReadResult::Failed;
        }
        if (count <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (result == ReadResult::Failed) {
        text.clear();
    }
    return result;
}

} // namespace

bool ParseIniInteger(std::string_view text, int32_t& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return false;
    }
    uint64_t value = 0;
    if (text.front() == '$' || (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))) {
        // Hexadecimal covers all 32 bits: "$FFFFFFFF" is -1.
        text.remove_prefix(text.front() == '$' ? 1 : 2);
        if (!ParseDigits(text, 16, 0xFFFFFFFFULL, value)) {
            return false;
        }
        const auto bits = static_cast<uint32_t>(value);
        out = static_cast<int32_t>(negative ? 0U - bits : bits);
        return true;
    }
    if (!ParseDigits(text, 10, negative ? 2147483648ULL : 2147483647ULL, value)) {
        return false;
    }
    out = static_cast<int32_t>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
    return true;
}

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
    std::string text;
    switch (ReadWholeFile(path_, text)) {
    case ReadResult::Read:
        Parse(text);
        break;
    case ReadResult::Missing:
        break;
    case ReadResult::Failed:
        unreadable_ = true;
        break;
    }
}

IniFile IniFile::FromText(std::string_view text) {
    IniFile file;
    file.Parse(text);
    return file;
}

void IniFile::Parse(std::string_view text) {
    bom_.clear();
    lines_.clear();
    sections_.clear();
    firstSection_.clear();
    if (text.substr(0, kBom.size()) == kBom) {
        bom_ = kBom;
        text.remove_prefix(kBom.size());
    }
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        std::string ending;
        if (newline == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(newline + 1);
            ending = "\n";
            if (!raw.empty() && raw.back() == '\r') {
                raw.remove_suffix(1);
                ending = "\r\n";
            }
        }
        lines_.push_back({std::string(raw), std::move(ending)});
        AddLine(lines_.back().raw);
    }
}

// Indexes the line just appended to lines_.
void IniFile::AddLine(std::string_view raw) {
    const std::size_t at = lines_.size() - 1;
    Classified line = Classify(raw);
    if (line.kind == LineKind::Header) {
        firstSection_.try_emplace(LowerAscii(line.name), sections_.size());
        sections_.push_back({std::move(line.name), at, {}, {}});
    } else if (line.kind == LineKind::Entry && !sections_.empty()) {
        Section& section = sections_.back();
        section.firstEntry.try_emplace(LowerAscii(line.name), section.entries.size());
        section.entries.push_back({std::move(line.name), at});
    }
}

const IniFile::Section* IniFile::FindSection(std::string_view section) const {
    const auto it = firstSection_.find(LowerAscii(IniName(section)));
    return it == firstSection_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Entry* IniFile::FindEntry(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    const auto it = found->firstEntry.find(LowerAscii(IniName(key)));
    return it == found->firstEntry.end() ? nullptr : &found->entries[it->second];
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const Entry* entry = FindEntry(section, key);
    return entry == nullptr ? std::string(def.substr(0, kMaxValueLength)) : ValueOf(lines_[entry->line].raw);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    const Entry* entry = FindEntry(section, key);
    int32_t value = 0;
    if (entry == nullptr || !ParseIniInteger(ValueOf(lines_[entry->line].raw), value)) {
        return def;
    }
    return value;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double def) const {
    const Entry* entry = FindEntry(section, key);
    if (entry == nullptr) {
        return def;
    }
    const std::string written = ValueOf(lines_[entry->line].raw);
    std::string_view text = written;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return def;
    }
    return value;
}

bool IniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    return FindEntry(section, key) != nullptr;
}

std::vector<std::string> IniFile::ReadSections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const auto& section : sections_) {
        names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* found = FindSection(section)) {
        keys.reserve(found->entries.size());
        for (const auto& entry : found->entries) {
            keys.push_back(entry.key);
        }
    }
    return keys;
}

// New lines follow the file's own line breaks; a new file gets "\n".
std::string IniFile::LineBreak() const {
    for (const auto& line : lines_) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    return "\n";
}

void IniFile::InsertLine(std::size_t at, Line line) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    // Sections are in file order: only the ones at or after the new line move.
    for (auto section = sections_.rbegin(); section != sections_.rend(); ++section) {
        for (auto entry = section->entries.rbegin(); entry != section->entries.rend() && entry->line >= at;
             ++entry) {
            ++entry->line;
        }
        if (section->header < at) {
            break;
        }
        ++section->header;
    }
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string name = IniName(section);
    const std::string keyName = IniName(key);
    CheckIniKey(path_.string(), name, keyName); // before anything changes
    const std::string text = OneLine(value);
    const std::string lowerName = LowerAscii(name);
    const std::string lowerKey = LowerAscii(keyName);
    const std::string lineBreak = LineBreak();

    auto found = firstSection_.find(lowerName);
    if (found == firstSection_.end()) {
        // A new section goes at the end, parted from what comes before by a blank line.
        if (!lines_.empty()) {
            if (lines_.back().ending.empty()) {
                lines_.back().ending = lineBreak;
            }
            if (!Trim(lines_.back().raw).empty()) {
                lines_.push_back({"", lineBreak});
            }
        }
        lines_.push_back({"[" + name + "]", lineBreak});
        sections_.push_back({name, lines_.size() - 1, {}, {}});
        found = firstSection_.emplace(lowerName, sections_.size() - 1).first;
    }

    Section& target = sections_[found->second];
    if (const auto entry = target.firstEntry.find(lowerKey); entry != target.firstEntry.end()) {
        // Keep the key as spelled and the blanks after "=", replace only the value.
        std::string& raw = lines_[target.entries[entry->second].line].raw;
        auto valueStart = raw.find('=') + 1;
        while (valueStart < raw.size() && (raw[valueStart] == ' ' || raw[valueStart] == '\t')) {
            ++valueStart;
        }
        raw = raw.substr(0, valueStart) + text;
        return;
    }

    const std::size_t after = target.entries.empty() ? target.header : target.entries.back().line;
    Line line{keyName + "=" + text, lines_[after].ending};
    if (lines_[after].ending.empty()) {
        lines_[after].ending = lineBreak;
    }
    InsertLine(after + 1, std::move(line));
    target.entries.push_back({keyName, after + 1});
    target.firstEntry.emplace(lowerKey, target.entries.size() - 1);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Text() const {
    std::string text = bom_;
    for (const auto& line : lines_) {
        text += line.raw;
        text += line.ending;
    }
    return text;
}

void IniFile::UpdateFile() const {
    if (path_.empty()) {
        throw std::logic_error("IniFile::UpdateFile on a file made from text");
    }
    if (unreadable_ || !ReplaceFileWhole(path_, Text())) {
        throw Error(FormatMessage("Unable to write to %s", path_.string()));
    }
}

} // namespace zt
