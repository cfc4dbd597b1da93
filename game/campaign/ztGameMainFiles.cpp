#include "game/campaign/ztGameMainFiles.h"

#include "common/Error.h"
#include "common/Text.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/core/GameParts.h"

#include <system_error>
#include <unordered_set>

namespace zt {

TCampaignFile::TCampaignFile(const TGameParts& parts, std::string Name)
    : name_(std::move(Name)), ini_(parts.File(name_)) {
    std::error_code ec;
    exists_ = std::filesystem::is_regular_file(ini_.Path(), ec);
}

std::string TCampaignFile::ReadString(std::string_view Section, std::string_view Key,
                                      std::string_view Default) const {
    return ini_.ReadString(Section, Key, Default);
}

int32_t TCampaignFile::ReadInteger(std::string_view Section, std::string_view Key, int32_t Default) const {
    return ini_.ReadInteger(Section, Key, Default);
}

bool TCampaignFile::ReadBool(std::string_view Section, std::string_view Key, bool Default) const {
    return ini_.ReadBool(Section, Key, Default);
}

int32_t TCampaignFile::ReadRange(std::string_view Section, std::string_view Key, int32_t Low,
                                 int32_t High) const {
    const int32_t value = ReadInteger(Section, Key, 0);
    if (value < Low || value > High) {
        Fail(Section, Key, OutsideRange(value, Low, High));
    }
    return value;
}

int32_t TCampaignFile::ReadCount(std::string_view Section, std::string_view Key) const {
    const int32_t count = ReadInteger(Section, Key, 0);
    if (count > MaxCampaignCount) {
        Fail(Section, Key,
             "count " + std::to_string(count) + " is above " + std::to_string(MaxCampaignCount));
    }
    return count;
}

std::vector<std::string> TCampaignFile::Sections() const {
    std::vector<std::string> sections = ini_.ReadSections();
    if (sections.size() > static_cast<std::size_t>(MaxCampaignCount)) {
        Fail("", "",
             std::to_string(sections.size()) + " sections are above " + std::to_string(MaxCampaignCount));
    }
    return sections;
}

std::vector<std::string> TCampaignFile::RecordSections() const {
    std::vector<std::string> sections = Sections();
    std::unordered_set<std::string> seen;
    for (const std::string& section : sections) {
        if (!seen.insert(LowerAscii(section)).second) {
            Fail(section, "", "a section of this name is there already (names ignore letter case)");
        }
    }
    return sections;
}

void TCampaignFile::RequireSection(std::string_view Section, std::string_view CountKey) const {
    if (!ini_.SectionExists(Section)) {
        Fail(Section, "", "missing, but " + std::string(CountKey) + " counts it");
    }
}

std::vector<IniFile::KeyValue> TCampaignFile::ReadList(std::string_view Section, std::string_view CountKey,
                                                       std::string_view Stem) const {
    const int32_t count = ReadCount(Section, CountKey);
    std::vector<IniFile::KeyValue> list;
    for (int32_t k = 1; k <= count; ++k) {
        std::string key = std::string(Stem) + std::to_string(k);
        if (!ini_.ValueExists(Section, key)) {
            Fail(Section, key, "missing, but " + std::string(CountKey) + " counts it");
        }
        std::string value = ReadString(Section, key);
        list.push_back({std::move(key), std::move(value)});
    }
    return list;
}

TDateTime TCampaignFile::ReadDate(std::string_view Section, std::string_view Key,
                                  std::string_view Default) const {
    TDateTime date = 0;
    InContext(Section, Key, [&] { date = ParseDate(ReadString(Section, Key, Default)); });
    return date;
}

void TCampaignFile::InContext(std::string_view Section, std::string_view Key,
                              const std::function<void()>& fn) const {
    try {
        fn();
    } catch (const Error& e) {
        Fail(Section, Key, e.what());
    }
}

void TCampaignFile::Fail(std::string_view Section, std::string_view Key, std::string_view Text) const {
    std::string where = name_;
    if (!Section.empty()) {
        where += " [" + std::string(Section) + "]";
    }
    if (!Key.empty()) {
        where += " " + std::string(Key);
    }
    throw Error(where + ": " + std::string(Text));
}

std::string OutsideRange(int32_t Value, int32_t Low, int32_t High) {
    return std::to_string(Value) + " is outside " + std::to_string(Low) + ".." + std::to_string(High);
}

std::string NoShipClass(std::string_view Name) {
    return "'" + std::string(Name) + "' is no ship class of the campaign";
}

std::string NoLocation(std::string_view Name) {
    return "'" + std::string(Name) + "' is no location of the campaign";
}

} // namespace zt
