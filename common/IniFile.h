#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zt {

// INI text as the game's data files and "config.ini" use it: sections and keys without regard to case,
// first match wins, names and values trimmed (a line break or lone carriage return in them is a blank,
// see IniNames.h), values at most 2047 characters, no inline comments, integers decimal or hexadecimal
// after "0x" or "$" within 32 bits (anything else gives the default), booleans as integers written
// "1"/"0". A missing file reads as empty. Writes change the text in memory, keeping every other line byte
// for byte; UpdateFile() replaces the file atomically.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::filesystem::path path); // reads the file now; missing or unreadable = empty

    static IniFile FromText(std::string_view text); // for tests and in-memory use; UpdateFile() not allowed

    const std::filesystem::path& Path() const { return path_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    double ReadFloat(std::string_view section, std::string_view key, double def) const;

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> ReadSections() const;                        // file order, empty ones too
    std::vector<std::string> ReadSection(std::string_view section) const; // key names, file order
    // Every line of a section with its own value, in file order, repeated keys included (IniFileLines.cpp).
    struct KeyValue {
        std::string key;
        std::string value;
    };
    std::vector<KeyValue> ReadSectionLines(std::string_view section) const;

    // A key that would not read back as itself (IsWritableIniKey) raises zt::Error naming the file, the
    // section and the key, and nothing changes.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Writes the text to a temporary file beside the path and renames it over the file (ReplaceFileWhole).
    // Raises zt::Error("Unable to write to <path>") when that fails, or when the file was there but could
    // not be read (writing would lose its other lines); the old file is then untouched.
    void UpdateFile() const;

    std::string Text() const; // the whole text as it would be written

private:
    struct Line {
        std::string raw;    // the line as read, without its line break
        std::string ending; // "\r\n", "\n" or "" (last line)
    };
    struct Entry {
        std::string key; // trimmed, as written
        std::size_t line;
    };
    struct Section {
        std::string name; // as written
        std::size_t header;
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t> firstEntry; // lower-case key -> index in entries
    };
    std::filesystem::path path_;
    bool unreadable_ = false; // the file is there but could not be read: never overwrite it
    std::string bom_;         // a UTF-8 byte-order mark the text began with, written back as read
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> firstSection_; // lower-case name -> index in sections_

    void Parse(std::string_view text);
    void AddLine(std::string_view raw);
    const Section* FindSection(std::string_view section) const;
    const Entry* FindEntry(std::string_view section, std::string_view key) const;
    void InsertLine(std::size_t at, Line line);
    std::string LineBreak() const;
    friend struct IniFileAccess;
};

// Integer text as the data files write it: optional sign, decimal, or hexadecimal after "0x" or "$",
// within 32 bits. Returns false for anything else (fractions, words, overflow).
bool ParseIniInteger(std::string_view text, int32_t& out);

} // namespace zt
