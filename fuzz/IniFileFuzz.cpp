// IniFile: parse any text, read every key, write every key back, write more keys, and read it all again.
// Nothing may be lost or changed beyond what the reader does on purpose: outer blanks trimmed, values cut
// at 2047 characters, line breaks (and a lone carriage return) read and written as blanks. A key that
// could not read back as itself is refused, and then nothing changes.
//
// Input: the INI text, then (after FuzzedDataProvider's "\" + other character ending a string) triples
// of section, key and value to write.

#include "common/Error.h"
#include "common/IniFile.h"
#include "common/IniNames.h"
#include "common/Text.h"
#include "fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using zt::IniFile;
using zt::fuzz::Require;

constexpr std::size_t kMaxValue = 2047;

// What a reader sees: the first section of each name, the first key of each name in it, their values.
struct Key {
    std::string name;
    std::string value;
    friend bool operator==(const Key&, const Key&) = default;
};
struct Section {
    std::string name;
    std::vector<Key> keys;
    friend bool operator==(const Section&, const Section&) = default;
};
using Model = std::vector<Section>;

bool OneTrimmedLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos && zt::IniName(text) == text;
}

Model Read(const IniFile& ini) {
    Model model;
    std::set<std::string> sections;
    for (const std::string& name : ini.ReadSections()) {
        Require(OneTrimmedLine(name), "a section name holds a line break or outer blanks", name);
        if (!sections.insert(zt::LowerAscii(name)).second) {
            continue;
        }
        Section section{name, {}};
        std::set<std::string> keys;
        for (const std::string& key : ini.ReadSection(name)) {
            Require(!key.empty() && OneTrimmedLine(key), "a key is empty or holds a line break or blanks",
                    key);
            if (!keys.insert(zt::LowerAscii(key)).second) {
                continue;
            }
            std::string value = ini.ReadString(name, key, "?");
            Require(value.size() <= kMaxValue && OneTrimmedLine(value),
                    "a value is too long or not one trimmed line", value);
            Require(ini.ValueExists(name, key), "a listed key does not exist");
            (void)ini.ReadInteger(name, key, 0);
            (void)ini.ReadFloat(name, key, 0);
            section.keys.push_back({key, std::move(value)});
        }
        Require(ini.SectionExists(name), "a listed section does not exist");
        model.push_back(std::move(section));
    }
    return model;
}

// The model without the keys no writer may write, and without the sections left empty by that.
Model Writable(const Model& model) {
    Model out;
    for (const Section& section : model) {
        Section kept{section.name, {}};
        std::copy_if(section.keys.begin(), section.keys.end(), std::back_inserter(kept.keys),
                     [](const Key& key) { return zt::IsWritableIniKey(key.name); });
        if (!kept.keys.empty()) {
            out.push_back(std::move(kept));
        }
    }
    return out;
}

// Writes and reports whether the write was taken; a refusal must be a zt::Error that changed nothing.
bool Write(IniFile& ini, const std::string& section, const std::string& key, const std::string& value) {
    const std::string before = ini.Text();
    try {
        ini.WriteString(section, key, value);
    } catch (const zt::Error&) {
        Require(!zt::IsWritableIniKey(key), "a writable key was refused");
        Require(ini.Text() == before, "a refused write changed the text");
        return false;
    }
    Require(zt::IsWritableIniKey(key), "a key that changes the structure was written");
    return true;
}

// Trimmed, one line, cut at 2047 characters without blanks at the cut.
std::string AsRead(const std::string& value) {
    const std::string read = zt::IniName(value);
    return read.size() > kMaxValue ? zt::IniName(std::string_view(read).substr(0, kMaxValue)) : read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString(size);

    IniFile ini = IniFile::FromText(text);
    Require(ini.Text() == text, "parsing did not keep every byte");
    const Model model = Read(ini);

    // Every key written back over itself: the file reads the same.
    for (const Section& section : model) {
        for (const Key& key : section.keys) {
            Write(ini, section.name, key.name, key.value);
        }
    }
    Require(Read(ini) == model, "writing the values back changed what reads");
    Require(Read(IniFile::FromText(ini.Text())) == model, "the text written back reads differently");

    // Every writable key written into an empty file: the same sections, keys and values.
    IniFile fresh;
    for (const Section& section : model) {
        for (const Key& key : section.keys) {
            Write(fresh, section.name, key.name, key.value);
        }
    }
    Require(Read(IniFile::FromText(fresh.Text())) == Writable(model),
            "a file written afresh reads differently");

    // More writes: each reads back at once, and all of them (and the keys they left alone) at the end,
    // from memory and from the text alike.
    std::map<std::pair<std::string, std::string>, std::pair<Key, std::string>> expected; // by lower names
    for (const Section& section : model) {
        for (const Key& key : section.keys) {
            expected[{zt::LowerAscii(section.name), zt::LowerAscii(key.name)}] = {key, section.name};
        }
    }
    for (int writes = 0; writes < 32 && input.remaining_bytes() > 0; ++writes) {
        const std::string section = input.ConsumeRandomLengthString(64);
        const std::string key = input.ConsumeRandomLengthString(64);
        const std::string value = input.ConsumeRandomLengthString(4096);
        if (!Write(ini, section, key, value)) {
            continue;
        }
        Require(ini.ReadString(section, key, "?") == AsRead(value), "a written value reads differently",
                ini.ReadString(section, key, "?"));
        expected[{zt::LowerAscii(zt::IniName(section)), zt::LowerAscii(zt::IniName(key))}] = {
            {key, AsRead(value)}, section};
    }
    const IniFile reread = IniFile::FromText(ini.Text());
    Require(Read(reread) == Read(ini), "the text reads differently from the file in memory");
    for (const auto& [names, entry] : expected) {
        const auto& [key, section] = entry;
        Require(ini.ReadString(section, key.name, "?") == key.value, "a write lost an earlier value");
        Require(reread.ReadString(section, key.name, "?") == key.value, "a value did not survive the text");
    }
    return 0;
}
