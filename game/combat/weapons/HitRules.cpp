#include "game/combat/weapons/HitRules.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"

#include <algorithm>

namespace zt {

void CrewCasualties(TMelee& melee, TGameObject& Ship, double Damage) {
    // The percentages divide by the maxima.
    if (Ship.MaxStructure <= 0 || Ship.MaxCrew <= 0) {
        return;
    }
    const double d = std::max(Damage, 1.0);
    // Percentages of absurd values saturate; their sums are taken in 64 bits.
    const int64_t hitPct = Round(d / (Ship.MaxStructure / 100));
    const int64_t lostPct = 100 - int64_t{Round(Ship.Structure / (Ship.MaxStructure / 100))};
    const int64_t crewPct = Round(Ship.Crew / (Ship.MaxCrew / 100));
    const int64_t k = std::min<int64_t>((hitPct + lostPct + crewPct) / 2, 100);
    if (lostPct <= 50) {
        return;
    }
    if (Ship.Crew == 1) {
        if (melee.Parts().Random.Random(SaturateToInt32(lostPct)) > 70) {
            Ship.Crew = 0;
        }
        return;
    }
    const int32_t loss = std::min(Round(Ship.Crew / 250 * static_cast<double>(k)), Round(d));
    Ship.Crew = Ship.Crew - loss;
}

} // namespace zt
