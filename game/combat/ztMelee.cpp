#include "game/combat/ztMelee.h"

#include "common/Error.h"
#include "common/IniFile.h"
#include "common/Rng.h"
#include "common/Text.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/GameParts.h"
#include "platform/ErrorReporter.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"

namespace zt {

namespace {

constexpr int32_t StarCount = 351;

} // namespace

TMelee::TMelee(const TGameParts& parts) : parts_(parts) {
    parts_.Random.Randomize();
    for (int32_t k = 0; k < StarCount; ++k) {
        Stars.Add("star_" + std::to_string(k), std::make_unique<TBackStar>(parts_.Random));
    }
    LoadBattle();
    // A fight without its music still runs.
    parts_.Guarded([&] { LoadMusic(); });
    PromptColor = 0xFFFFFF;
    PromptCounter = 51;
    Lock1 = true;
    Lock2 = true;
    Salvage = 0;
}

TMelee::~TMelee() = default;

const Picture* TMelee::PictureOf(const TGameObject& object) {
    const PictureList& list = parts_.DXImageListM;
    if (object.pictureLooked_ && object.pictureName_ == object.ImageName &&
        (object.picture_ != nullptr || object.pictureListCount_ == list.Count())) {
        return object.picture_;
    }
    object.pictureLooked_ = true;
    object.pictureName_ = object.ImageName;
    const int index = list.IndexOf(object.ImageName);
    object.picture_ = index >= 0 ? &list[static_cast<size_t>(index)] : nullptr;
    object.pictureListCount_ = list.Count();
    if (object.picture_ == nullptr) {
        ReportOnce("image:" + LowerAscii(object.ImageName),
                   FormatMessage("Image '%s' not found", object.ImageName));
    }
    return object.picture_;
}

const Picture* TMelee::ViewPicture(std::string_view name) {
    const PictureList& list = parts_.DXImageListM;
    const int index = list.IndexOf(name);
    if (index < 0) {
        ReportOnce("image:" + LowerAscii(name), FormatMessage("Image '%s' not found", name));
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

void TMelee::SpriteSize(const TGameObject& object, int32_t& width, int32_t& height) {
    const Picture* picture = PictureOf(object);
    auto fit = [&](int32_t size) {
        const int32_t q = size / SpriteDivisor;
        return q <= 2 ? 3 : q;
    };
    width = fit(picture != nullptr ? picture->Width() : 3);
    height = fit(picture != nullptr ? picture->Height() : 3);
}

int32_t TMelee::SpriteWidth(const TGameObject& object) {
    int32_t width = 0;
    int32_t height = 0;
    SpriteSize(object, width, height);
    return width;
}

int32_t TMelee::SpriteHeight(const TGameObject& object) {
    int32_t width = 0;
    int32_t height = 0;
    SpriteSize(object, width, height);
    return height;
}

int32_t TMelee::SpriteWidth(int32_t Index) {
    return SpriteWidth(Objects[Index]);
}

int32_t TMelee::SpriteHeight(int32_t Index) {
    return SpriteHeight(Objects[Index]);
}

void TMelee::RemoveObject(int32_t Index) {
    // Nothing may keep pointing at a freed object.
    const TGameObject* gone = &Objects[Index];
    if (LeftSubject == gone) {
        LeftSubject = nullptr;
    }
    if (RightSubject == gone) {
        RightSubject = nullptr;
    }
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        if (Objects[i].Owner == gone) {
            Objects[i].Owner = nullptr;
        }
    }
    Objects.Delete(Index);
}

void TMelee::PlaySound(std::string_view name) {
    if (name.empty()) {
        return;
    }
    const int index = parts_.DXWaveList.IndexOf(name);
    if (index < 0) {
        ReportOnce("sound:" + LowerAscii(name), FormatMessage("Wave '%s' not found", name));
        return;
    }
    parts_.DXWaveList.Play(index);
}

void TMelee::ReportOnce(const std::string& key, const std::string& text) {
    if (reported_.insert(key).second) {
        parts_.Errors.Report(text);
    }
}

const IniFile& TMelee::DataFile(const std::string& relative) {
    const std::filesystem::path path = parts_.File(relative);
    auto& file = files_[path.string()];
    if (!file) {
        file = std::make_unique<IniFile>(path);
    }
    return *file;
}

int32_t TMelee::Flagship(uint8_t Player) const {
    return Objects.IndexOf(Player == 0 ? std::string_view("player1ship") : std::string_view("player2ship"));
}

} // namespace zt
