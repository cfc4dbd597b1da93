#pragma once

// The battle engine (screen 5): one battle from its intro through the fight to its results. It owns
// its stars, trail dots and objects; weapons and pilots reach it through the reference they hold and
// address objects by their index in Objects. Everything outside the battle (pictures, sounds, input,
// canvas, random numbers, files and settings) comes through the TGameParts it is made with, so several
// battles can exist side by side.

#include "game/combat/ztMeleeObject.h"
#include "game/core/KeyedList.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace zt {

class IniFile;
class Picture;
struct TGameParts;

class TMelee {
public:
    // Builds the battle from "battle.kvl" and picks its music. A battle that cannot be built (a picture
    // file that cannot be opened, a ship class missing from its file, no "player1ship" or
    // "player2ship", a DESIG no section can be named after, a weapon colour that cannot be read)
    // raises its error, and no battle exists.
    explicit TMelee(const TGameParts& parts);
    ~TMelee();
    TMelee(const TMelee&) = delete;
    TMelee& operator=(const TMelee&) = delete;

    TKeyedList<TBackStar> Stars;
    TKeyedList<TGameObject> Objects;
    TKeyedList<TTrail> Trails;
    int32_t SpriteDivisor = 3;
    int32_t Zoom = 1;
    int32_t CameraX = 0;
    int32_t CameraY = 0;
    bool TwoHumans = false;
    std::string Side1Name;
    std::string Side2Name;
    uint8_t Winner = 0; // the side that won (2 also when the battle was ended from the options)
    bool Exploding = false;
    uint8_t Phase = 0; // 0 intro, 1 fight, 2 results
    TGameObject* LeftSubject = nullptr;
    TGameObject* RightSubject = nullptr;
    int32_t PromptColor = 0xFFFFFF;
    int32_t PromptCounter = 51;
    bool Lock1 = true;
    bool Lock2 = true;
    int32_t Salvage = 0;

    // Objects and their pictures. A picture that is not loaded is reported once, counts as 3 x 3 and
    // is not drawn.
    int32_t SpriteWidth(int32_t Index);
    int32_t SpriteHeight(int32_t Index);
    int32_t SpriteWidth(const TGameObject& object);
    int32_t SpriteHeight(const TGameObject& object);
    void SpriteSize(const TGameObject& object, int32_t& width, int32_t& height);
    void RemoveObject(int32_t Index);

    // Battle files.
    void LoadBattle();
    // One ship of a class, added under ObjectName; also the launch of fighters, shuttles and drones.
    // Returns its index.
    int32_t AddShip(const std::string& ShipClass, const std::string& ImageKey, const std::string& ObjectName,
                    const std::string& Race, int32_t X, int32_t Y, int32_t Angle, int32_t Speed, uint8_t Side,
                    bool ComputerPiloted, int32_t SpawnDelay, bool LoadImages, int32_t Crew,
                    int32_t Structure, const std::string& Prefix);
    // Picks one track of the battle music list at random and loads it as the looping "MeleeMusic".
    void LoadMusic();
    // The explicit step before the main form frees a battle: "outcome.kvl" written anew.
    void WriteOutcome();

    // The simulation step and the flight rules.
    void Update();
    TGameObject* FindTarget(int32_t Index, bool IncludeCloaked, bool ShipsOnly);
    double BearingTo(int32_t Index, const TGameObject& Target);
    void TurnToward(int32_t Index, const TGameObject& Target, bool Away);
    void Thrust(int32_t Index, bool SetVelocity, double Power, double Angle);
    void ApplyGravityAndMove();
    void ShipExplosion(TGameObject& Sender, TGameObject* Target);
    void CheckBattleEnd();
    uint8_t ViewingSide();
    void HandlePlayerInput(std::string_view ShipName, uint8_t Player);
    void RunComputerPilots();

    // Collisions.
    void CheckCollisions();
    bool Collides(TGameObject& A, TGameObject& B);
    bool Overlap(TGameObject& A, TGameObject& B);
    bool Separate(TGameObject& Mover, TGameObject& Other);
    void Bounce(TGameObject& A, TGameObject& B);

    // The view.
    void Activate();
    void DrawIntro();
    void DrawResults();
    // The running battle, drawn after the step; it also changes the battle (weapon hooks, headings,
    // engine flames and trail dots, rotating pictures, the panels' clamps), so it runs in headless
    // battles too.
    void Draw();
    void UpdateCamera(TGameObject* Primary, TGameObject* Secondary);
    void SetZoom(int32_t Level, const Rect& Box);
    void DrawStatusPanel(TGameObject* Ship, bool LeftSide);
    void DrawShipCard(TGameObject& Ship, int32_t X, int32_t Y);

    // Our own.
    const TGameParts& Parts() const { return parts_; }
    // Whether this battle loaded "MeleeMusic": only then is it played and stopped.
    bool MusicLoaded() const { return musicLoaded_; }
    // Plays a sound of the sound list; the empty name plays nothing, and a name that is not loaded is
    // reported once and skipped.
    void PlaySound(std::string_view name);
    // Reports text the first time key is reported in this battle.
    void ReportOnce(const std::string& key, const std::string& text);
    // A data file read once per battle, by its name relative to the game folder ("data\ships.kvl").
    const IniFile& DataFile(const std::string& relative);
    // The picture an object's ImageName names, or null when it is not loaded (reported once).
    const Picture* PictureOf(const TGameObject& object);
    // A picture of the battle list by name, or null when it is not loaded (reported once): the view
    // leaves out what is missing and draws the rest of its frame.
    const Picture* ViewPicture(std::string_view name);
    // Indexes of the two flagships, -1 when missing.
    int32_t Flagship(uint8_t Player) const;

private:
    const TGameParts& parts_;
    bool musicLoaded_ = false;
    std::set<std::string> reported_;
    std::map<std::string, std::unique_ptr<IniFile>> files_;

    void ReadShipValues(TGameObject& ship, const IniFile& ships, const std::string& shipClass, int32_t Crew,
                        int32_t Structure);
    void LoadShipPictures(const std::string& bmpImage, const std::string& key);
    void LoadRace(const std::string& ObjectName, const std::string& Race, const std::string& Prefix);
    void PreloadLaunchedClass(const TGameObject& ship, const IniFile& ships, const std::string& fileName);
    void ShipStep(TGameObject& ship);
    void ObjectStep(int32_t index);
    void AgeObjects();
    void FadeTrails();
    void ChoosePanelSubjects();
    bool Alive(int32_t index) const;
    // The prompt's colour for this frame and the next step of its blink.
    void BlinkPrompt();
};

} // namespace zt
