/*
 * Maps a car index to its store keys and reads stored numbers back within bounds. Three tables
 * hold the paint, gift and tuning keys; a car without a row yields an empty optional, which the
 * caller has to test before use. Stored indices pass through storedIndex, so a value out of range
 * becomes 0 before it can reach an array.
 */
#include "common/settings.h"

#include <array>
#include <utility>

#include "common/car_index.h"

namespace kb::keys {
namespace {

template <class T>
using Row = std::pair<int, T>;

// The digits in a key equal the car's index, 20 for Sian, but are typed by hand. Changing a text
// cuts players off from the colour saved under it.
constexpr auto kPaints = std::to_array<Row<StoreKey<int>>>({
    {Car::Accent, {"carcolnum0"}},
    {Car::Spark, {"carcolnum4"}},
    {Car::Aven, {"carcolnum5"}},
    {Car::R8, {"carcolnum8"}},
    {Car::Ferrari, {"carcolnum10"}},
    {Car::LaFerrari, {"carcolnum11"}},
    {Car::Motorbike, {"carcolnum12"}},
    {Car::Lykan, {"carcolnum13"}},
    {Car::Veneno, {"carcolnum15"}},
    {Car::VenenoRoadster, {"carcolnum16"}},
    {Car::G70, {"carcolnum17"}},
    {Car::Camaro, {"carcolnum18"}},
    {Car::Mclaren, {"carcolnum19"}},
    {Car::Sian, {"carcolnum20"}},
});

// No code is 0, so a gift whose key was never written counts as not collected.
constexpr auto kGifts = std::to_array<Row<Gift>>({
    {Car::Ferrari, {{"CarGift"}, 7}},  // nothing grants this one; the course licence opens the car instead
    {Car::LaFerrari, {{"CarGift2"}, 8}},
    {Car::Motorbike, {{"CarGift3"}, 9}},
    {Car::Aven, {{"CarGift4"}, 10}},
    {Car::Lykan, {{"CarGift5"}, 11}},
    {Car::Veneno, {{"CarGift6"}, 12}},
    {Car::VenenoRoadster, {{"CarGift7"}, 13}},
    {Car::G70, {{"CarGift8"}, 14}},
    {Car::Camaro, {{"CarGift9"}, 15}},
    {Car::Mclaren, {{"CarGift10"}, 16}},
});

constexpr auto kHandlings = std::to_array<Row<Handling>>({
    {Car::G70, {{"TireF17"}, {"Handle17"}, {"TireHi17"}, {"TireSM17"}, {"TireWD17"}}},
    {Car::Camaro, {{"TireF18"}, {"Handle18"}, {"TireHi18"}, {"TireSM18"}, {"TireWD18"}}},
    {Car::Mclaren, {{"TireF19"}, {"Handle19"}, {"TireHi19"}, {"TireSM19"}, {"TireWD19"}}},
    {Car::Sian, {{"TireF20"}, {"Handle20"}, {"TireHi20"}, {"TireSM20"}, {"TireWD20"}}},
});

template <class T, std::size_t N>
std::optional<T> lookUp(const std::array<Row<T>, N>& table, int car) {
    // A plain scan by index, so the rows may stand in any order; if an index were repeated, the
    // first row would win.
    for (const auto& [index, value] : table) {
        if (index == car) return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<StoreKey<int>> paint(int car) {
    return lookUp(kPaints, car);
}

std::optional<Gift> gift(int car) {
    return lookUp(kGifts, car);
}

std::optional<Handling> handling(int car) {
    return lookUp(kHandlings, car);
}

int storedDrivenWheels(const Store& store, const Handling& handling) {
    constexpr int kAll = 3;
    // The count is one more than the highest value: 3 passes, 4 becomes 0.
    return storedIndex(store, handling.drivenWheels, kAll + 1);
}

}  // namespace kb::keys

namespace kb {

int storedIndex(const Store& store, StoreKey<int> key, int count) {
    const int index = store.get(key);
    return index >= 0 && index < count ? index : 0;
}

// With 21 cars, 20 stays 20, while 21 or -1 becomes 0, which is the Accent.
int storedCar(const Store& store) {
    return storedIndex(store, keys::kCar, kCarCount);
}

bool isWomanDriver(const Store& store) {
    return store.get(keys::kWomanDriver) == 1;
}

bool isFirstRun(const Store& store) {
    return store.get(keys::kLanguageButton) == 0 || store.get(keys::kLanguageName).empty();
}

// Leaves the language keys alone, so isFirstRun stays true until a language is chosen.
void writeFirstRunSettings(Store& store) {
    store.set(keys::kCar, Car::Sian);
    store.set(keys::kMuted, 0);
    store.set(keys::kWomanDriver, 0);
    store.set(keys::kLowFrameRate, 0);
    store.set(keys::kNitro, 0);
    store.set(keys::kDamage, 1);
    store.set(keys::kNavigation, 1);
}

}  // namespace kb
