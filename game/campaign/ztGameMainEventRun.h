#pragma once

// One run of an event: its section of the events file, read once, and its keys processed in their
// fixed order. The key being processed names the place of an error.

#include "game/campaign/ztGameMain.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zt {

class TCampaignFile;

class TEventRun {
public:
    TEventRun(TGameMain& Game, std::string_view Name, const TCampaignFile& File);

    void Run();
    const std::string& Key() const { return key_; }

    // Counts above this are reported and read as it.
    static constexpr int32_t MaxCount = 1000;

private:
    TGameMain& g_;
    std::string name_;
    std::unordered_map<std::string, std::string> values_; // lower-case key -> the first line's value
    std::string key_;

    bool Has(const std::string& Key);
    std::string Text(const std::string& Key);
    int32_t Int(const std::string& Key, int32_t Default = 0);
    bool Flag(const std::string& Key, bool Default = false);
    int32_t Count(const std::string& Key);
    // The count key's numbered values: Stem + k + Tail for k = 1 to the count.
    template <typename Fn>
    void ForEach(const std::string& CountKey, const std::string& Stem, const std::string& Tail, Fn&& fn) {
        const int32_t n = Count(CountKey);
        for (int32_t k = 1; k <= n; ++k) {
            fn(Text(Stem + std::to_string(k) + Tail));
        }
    }

    // The rows, in processing order (ztGameMainEventRows.cpp, ztGameMainEventFleets.cpp).
    void ShowScreen();
    void Checks();
    void Resources();
    void DevicesAndVips();
    void RelationsRow();
    void GameOverRow();
    void LogsRow();
    void KnownRow();
    void PlanetItems();
    void Captures();
    void WarpMod();
    void GetShips();
    void LooseShips();
    void RemoveAllShips();
    void Teleports();
    void Sends();
    void RaceSections();
    void FuelCap();
    void AddBlues();
    void TradeTerms();
    void DatabaseRow();
    void StatesRow();
    void Ranges();
    void DestroyFleets();
    void CharSections();
    void InvokeDialog();

    void Check(const std::string& Key, bool Fails);
    void TeleportTo(int FleetIndex, std::string Value);
    void TeleportToPoint(int FleetIndex, std::string Value);
};

} // namespace zt
