/*
 * Checks the names of the stored keys that belong to single vehicles, and how stored values are
 * read back when they are missing or out of range.
 */
#include "common/settings.h"

#include <gtest/gtest.h>

#include "common/car_index.h"

namespace kb {
namespace {

TEST(Settings, PerVehicleKeysCarryTheirOwnNumbers) {
    // Runs one past the list at both ends. A number without a key gives an empty optional and is
    // skipped, so only existing keys are compared.
    for (int car = -1; car <= kCarCount; ++car) {
        const std::string number = std::to_string(car);
        if (const auto key = keys::paint(car)) {
            EXPECT_EQ(key->name, "carcolnum" + number);
        }
        if (const auto handling = keys::handling(car)) {
            for (const auto key : {handling->grip, handling->steering, handling->suspension, handling->smoke}) {
                EXPECT_TRUE(key.name.ends_with(number)) << key.name;
            }
            EXPECT_EQ(handling->drivenWheels.name, "TireWD" + number);
        }
        // The gift's number comes from its code, not from the car: code 7 goes with "CarGift1".
        // The Ferrari does not follow this rule.
        if (const auto gift = keys::gift(car); gift && car != Car::Ferrari) {
            EXPECT_EQ(gift->key.name, "CarGift" + std::to_string(gift->code - 6));
        }
    }
}

TEST(Settings, AStoredCarOutsideTheListCountsAsNeverWritten) {
    Store store;
    // 20 is the last car accepted; 21 and -1 both read as car 0.
    for (const auto& [stored, car] : {std::pair{20, 20}, {21, 0}, {-1, 0}}) {
        store.set(keys::kCar, stored);
        EXPECT_EQ(storedCar(store), car);
    }
}

TEST(Settings, TheFirstRunLastsUntilBothLanguageKeysAreWritten) {
    Store store;
    store.set(keys::kLanguageButton, 13);
    // One key alone is not enough to end the first run.
    EXPECT_TRUE(isFirstRun(store));
    store.set(keys::kLanguageName, "Korean");
    EXPECT_FALSE(isFirstRun(store));
}

}  // namespace
}  // namespace kb
