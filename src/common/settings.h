#pragma once

// Every key of the settings store. A key never written reads as 0 or the empty text.

#include <optional>
#include <string>

#include "engine/platform/store.h"

namespace kb::keys {

// The vehicle and its paint

inline constexpr StoreKey<int> kCar{"carnum"};
inline constexpr StoreKey<int> kRedMaterialSet{"FerrariCol"};  ///< Vehicle 10: 1 its red set, 0 its tinted white set.
/// The vehicle's colour number, 0 if never painted. A vehicle that cannot be painted has no key.
std::optional<StoreKey<int>> paint(int car);

// Unlocks

/// A gift is collected when its key holds its code.
struct Gift {
    StoreKey<int> key;
    int code;

    bool collected(const Store& store) const { return store.get(key) == code; }
    void collect(Store& store) const { store.set(key, code); }
};
/// The gift that unlocks the vehicle, if there is one.
std::optional<Gift> gift(int car);
inline constexpr Gift kSianHover{{"CarGift11"}, 17};
inline constexpr Gift kMclarenHover{{"CarGift12"}, 17};

inline constexpr StoreKey<int> kPromoReward{"Promonum"};       ///< The car index that the promotional video offers.
inline constexpr StoreKey<int> kCourseLicence{"FreeJuhang1"};  ///< 1 once earned.
inline constexpr StoreKey<int> kRoadLicence{"FreeJuhang2"};    ///< 1 once earned.
inline constexpr StoreKey<int> kCourseStage{"btnnum"};         ///< The highest course stage that is open.

// Play mode and scenes

inline constexpr StoreKey<int> kPlayMode{"SceneCheck"};
inline constexpr StoreKey<int> kStartPosition{"FreePosition"};  ///< Where free driving starts.
inline constexpr StoreKey<int> kTimeAttack{"RacingChk"};        ///< Race track: 1 time attack, 0 free run.
inline constexpr StoreKey<int> kBestLapMinutes{"Bmin"};
inline constexpr StoreKey<int> kBestLapSeconds{"Bsec"};
inline constexpr StoreKey<int> kBestLapHundredths{"Bfra"};

// Options

inline constexpr StoreKey<int> kLanguageButton{"Language"};  ///< 0 until a language is chosen.
inline constexpr StoreKey<std::string> kLanguageName{"Language2"};
inline constexpr StoreKey<int> kMuted{"AudioActive"};  ///< 1 silences everything.
inline constexpr StoreKey<int> kWomanDriver{"PersonActive"};
inline constexpr StoreKey<int> kLowFrameRate{"FPSActive"};  ///< 1 caps at 30 frames per second, otherwise 60.
inline constexpr StoreKey<int> kNitro{"NitroActive"};
inline constexpr StoreKey<int> kDamage{"DamageActive"};
inline constexpr StoreKey<int> kNavigation{"NaviActive"};
inline constexpr StoreKey<int> kPedalStyle{"PedalChk"};  ///< 2 slide pedals, otherwise touch pedals.

/// A vehicle's tuning. A value of 0 has never been set.
struct Handling {
    StoreKey<float> grip;
    StoreKey<float> steering;
    StoreKey<float> suspension;
    StoreKey<float> smoke;
    StoreKey<int> drivenWheels;  ///< 1 rear, 2 front, 3 all.
};
/// Only vehicles 17 to 20 can be tuned.
std::optional<Handling> handling(int car);
/// The stored driven wheels, or 0 if they were never set or are none of the three.
int storedDrivenWheels(const Store& store, const Handling& handling);

// Navigation and siren

inline constexpr StoreKey<int> kDestination{"NaviNumChk"};  ///< 999 while navigation is off.
inline constexpr StoreKey<int> kNextSiren{"SoundNum"};

}  // namespace kb::keys

namespace kb {

/// A stored index into a list of `count` things. One outside the list counts as never written.
int storedIndex(const Store& store, StoreKey<int> key, int count);
int storedCar(const Store& store);

/// "PersonActive" at 1; any other value is taken as the man.
bool isWomanDriver(const Store& store);

/// True until a language has been chosen.
bool isFirstRun(const Store& store);
/// Writes the vehicle and the options that a new player starts with.
void writeFirstRunSettings(Store& store);

}  // namespace kb
