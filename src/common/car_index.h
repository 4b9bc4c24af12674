#pragma once

namespace kb {

/// The car index, stored under "carnum". It indexes every per-vehicle table; the names on screen are locale texts.
namespace Car {
enum Index : int {
    Accent,          ///< Compact saloon.
    Truck,           ///< Cab-over flatbed, with a manual gearbox.
    Bus,             ///< City bus, with a manual gearbox.
    Bugatti,         ///< Rounded hypercar with a rising spoiler.
    Spark,           ///< City hatchback.
    Aven,            ///< Wedge supercar with scissor doors.
    Carnival,        ///< Minivan.
    LamboSentena,    ///< Angular supercar.
    R8,              ///< Mid-engined coupé.
    K9,              ///< Large saloon.
    Ferrari,         ///< Curved sports coupé.
    LaFerrari,       ///< Low hypercar with butterfly doors.
    Motorbike,       ///< Has a controller of its own.
    Lykan,           ///< Faceted supercar with rear-hinged doors.
    Sorento,         ///< SUV.
    Veneno,          ///< Winged racer with a light bar.
    VenenoRoadster,  ///< The same without its roof.
    G70,             ///< Sports saloon with a sunroof and a boot.
    Camaro,          ///< Muscle convertible.
    Mclaren,         ///< Folding-hardtop spider.
    Sian,            ///< The flagship.
};
}  // namespace Car

inline constexpr int kCarCount = Car::Sian + 1;

constexpr bool isCarIndex(int value) {
    return value >= 0 && value < kCarCount;
}

constexpr bool hasManualGearbox(int car) {
    return car == Car::Truck || car == Car::Bus;
}

/// The cars whose driver can get out and walk.
constexpr bool isWalkOutCar(int car) {
    return car == Car::Aven || car == Car::R8 || car == Car::Ferrari || car == Car::LaFerrari || car == Car::Lykan ||
           (car >= Car::Veneno && car <= Car::Sian);
}

}  // namespace kb
