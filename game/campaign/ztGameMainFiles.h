#pragma once

// The campaign's data files as its loaders read them: values by section and key with defaults, counted
// lists, compound fields and dates converted strictly, and the checks that keep bad data out of the
// model. Every error names the file (as the game folder knows it, "data\tutorial\map.kvl"), the section
// and the key: "data\tutorial\map.kvl [LOCATION2] LOC_TYPE: 7 is outside 0..5".

#include "common/IniFile.h"
#include "game/campaign/ztGameMainModel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct TGameParts;

// More entries than any campaign needs: a count, or a number of sections, above this is an error, not
// a reason to loop for ever.
inline constexpr int32_t MaxCampaignCount = 10000;

class TCampaignFile {
public:
    // Reads the file now; a missing one reads as empty. Name is relative to the game folder.
    TCampaignFile(const TGameParts& parts, std::string Name);

    const std::string& Name() const { return name_; }
    bool Exists() const { return exists_; }

    std::string ReadString(std::string_view Section, std::string_view Key,
                           std::string_view Default = {}) const;
    int32_t ReadInteger(std::string_view Section, std::string_view Key, int32_t Default = 0) const;
    bool ReadBool(std::string_view Section, std::string_view Key, bool Default = false) const;
    // An integer default 0 that must lie in Low..High.
    int32_t ReadRange(std::string_view Section, std::string_view Key, int32_t Low, int32_t High) const;
    // The count of a counted list: default 0, at most MaxCampaignCount (a negative count reads nothing).
    int32_t ReadCount(std::string_view Section, std::string_view Key) const;
    TDateTime ReadDate(std::string_view Section, std::string_view Key, std::string_view Default) const;

    // Every section in file order; more than MaxCampaignCount is an error, as for a count.
    std::vector<std::string> Sections() const;
    // The sections of a file that holds one record per section, found by the section's name: as
    // Sections(), and a name given twice (letter case aside) is an error, since the second record could
    // only ever read the first one's keys.
    std::vector<std::string> RecordSections() const;
    // A section a count names must be there: without it the file was cut short.
    void RequireSection(std::string_view Section, std::string_view CountKey) const;
    // A counted list: CountKey's count (as ReadCount) and the keys Stem + 1 to Stem + n with their values.
    // Each key the count names must be there, so that the work stays in step with the file's size.
    std::vector<IniFile::KeyValue> ReadList(std::string_view Section, std::string_view CountKey,
                                            std::string_view Stem) const;
    std::vector<IniFile::KeyValue> Lines(std::string_view Section) const {
        return ini_.ReadSectionLines(Section);
    }

    // Runs fn; an error it raises comes out with this file, section and key in front of its text.
    void InContext(std::string_view Section, std::string_view Key, const std::function<void()>& fn) const;
    [[noreturn]] void Fail(std::string_view Section, std::string_view Key, std::string_view Text) const;

private:
    std::string name_;
    IniFile ini_;
    bool exists_ = false;
};

// The texts of the campaign's own checks.
std::string OutsideRange(int32_t Value, int32_t Low, int32_t High);
std::string NoShipClass(std::string_view Name);
std::string NoLocation(std::string_view Name);

} // namespace zt
