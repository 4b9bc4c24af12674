/*
 * Supplies the data by which the controller treats vehicles differently, looked up by car index.
 * vehicleRow goes by position in a list, while the other functions pick out cars by name and have
 * an answer for those they do not mention. The pedal code asks for lamps, flame and spoiler states
 * as it needs them, so a change here reaches it without further edits.
 */
#include "car/vehicle_table.h"

namespace kb {

const VehicleRow& vehicleRow(int car) {
    using enum TailLamps;
    // The car index is the position, so the rows must keep the order of the Car values; the names
    // at the right bind nothing. Omitted fields take the header's defaults: the Bugatti's row
    // gives 700 N m, shared lamps and a flame with nitro, and leaves 1400 kg and a centre of mass
    // 0.4 below the origin.
    static const List<VehicleRow> kRows{
        {500, Textures},                                        // Accent
        {300, Textures, Flame::Never, 500, {0, -0.1f, 0}},      // Truck
        {350, Textures, Flame::Never, 500, {0, -0.1f, -3.1f}},  // Bus
        {700, Shared, Flame::WithNitro},                        // Bugatti
        {400, Textures, Flame::Never, 1200},                    // Spark
        {1700, Textures, Flame::Always},                        // Aven
        {500, Textures},                                        // Carnival
        {1700, Textures},                                       // LamboSentena
        {1200, Textures},                                       // R8
        {600, Textures},                                        // K9
        {1700, Shared},                                         // Ferrari
        {700, Shared, Flame::WithNitro},                        // LaFerrari
        {200, None},                                            // Motorbike
        {600, Textures, Flame::WithNitro},                      // Lykan
        {600, Textures},                                        // Sorento
        {700, Shared, Flame::WithNitro},                        // Veneno
        {1700, Shared},                                         // VenenoRoadster
        {500, Textures, Flame::WithNitro},                      // G70
        {500, Textures, Flame::WithNitro},                      // Camaro
        {500, Separate},                                        // Mclaren
        {500, Separate, Flame::WithNitro},                      // Sian
    };
    return kRows[car];
}

bool hasSimpleEngineSound(int car) {
    return hasManualGearbox(car) || car == Car::Accent || car == Car::Spark || car == Car::Carnival || car == Car::K9 ||
           car == Car::Sorento;
}

// For a car without a case the result is empty, and raiseAirBrake and lowerAirBrake then return at
// once. Both states are needed, as one raises the spoiler and the other brings it back.
std::optional<AirBrakeStates> airBrakeStates(int car) {
    switch (car) {
        case Car::Bugatti: return {{"Bugatti_spoiler_UpUp", "Bugatti_spoiler_DownDown"}};
        case Car::Mclaren: return {{"MclarenSpoiler2", "MclarenSpoiler_Down2"}};
        case Car::Sian: return {{"Sian_Spoiler2_up", "Sian_Spoiler2_down"}};
        default: return {};
    }
}

// Names the buttons as pointers to members, so the choice needs no controller at hand; the caller
// applies them to its own.
PartButtons partButtons(int car) {
    using C = CarControleScriptAndroid;
    // Hidden for the Bugatti and for each car that falls to the default.
    const std::vector<PartButtons::Button> ungrouped{&C::FerrariDoorBtn, &C::LaFerrariDoorBtn, &C::BugattiSpoilerBtn,
                                                     &C::LaFerrariSpoilerBtn};
    switch (car) {
        case Car::Accent: return {{}, {&C::AccentupBtn}};
        // BugattiSpoilerBtn stands in both lists, so it ends up visible only if the hidden ones
        // are applied before the shown ones.
        case Car::Bugatti: return {ungrouped, {&C::BugattiSpoilerBtn}};
        case Car::Spark: return {{}, {&C::SparkupBtn}};
        case Car::Aven: return {{&C::AvenDoorBtn}, {&C::AvenupBtn}};
        case Car::R8: return {{&C::R8DoorBtn}, {&C::R8upBtn}};
        case Car::Ferrari: return {{}, {&C::FerrariDoorBtn}};
        case Car::LaFerrari: return {{&C::LaFerrariDoorBtn, &C::LaFerrariSpoilerBtn}, {&C::LafeupBtn}};
        // Both lists are empty, so this asks for no change at all, whereas the default hides the
        // four buttons above.
        case Car::Motorbike: return {};
        case Car::Lykan: return {{&C::LykanDoorBtn, &C::LykanSpoilerBtn}, {&C::LykanupBtn}};
        case Car::Veneno:
            return {{&C::VenenoDoorBtn, &C::VenenoLightBtn}, {&C::VenenoRSWinL, &C::VenenoRSWinR, &C::VenenoupBtn}};
        case Car::VenenoRoadster: return {{&C::VenenoRSWinL, &C::VenenoRSWinR, &C::VenenoDoorBtn}, {&C::VenenoupRsBtn}};
        case Car::G70: return {{&C::G70DoorBtn, &C::G70sunroofBtn, &C::G70trunkBtn, &C::G70spoBtn}, {&C::G70upBtn}};
        case Car::Camaro: return {{}, {&C::CamaroupBtn}};
        case Car::Mclaren: return {{}, {&C::MclarenupBtn}};
        case Car::Sian: return {{}, {&C::SianupBtn}};
        default: return {ungrouped, {}};
    }
}

}  // namespace kb
