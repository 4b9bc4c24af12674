/*
 * Keeps the scene names in one place as compile-time text, so that a mistyped constant fails to
 * compile where a mistyped literal would not.
 */
#pragma once

#include <string_view>

namespace kb::scenes {

inline constexpr std::string_view kShowroom = "New_first_Scene";
inline constexpr std::string_view kPromo = "IntroPromo";

// The relay names end like the driving scenes they resemble, as with Ginung here and in kCourse.
inline constexpr std::string_view kCourseRelay = "MiddleScene_Ginung";
inline constexpr std::string_view kTestCityRelay = "MiddleScene_Juhang";
inline constexpr std::string_view kParkingRelay = "MiddleScene_Parking";
inline constexpr std::string_view kPlaygroundRelay = "MiddleScene_CarPlayGround";
inline constexpr std::string_view kRaceTrackRelay = "MiddleScene_CarRacingTrack";
inline constexpr std::string_view kOpenCityRelay = "MiddleScene_NewCity";

inline constexpr std::string_view kCourse = "Car_Drive_Ginung";
inline constexpr std::string_view kTestCity = "Car_Drive_Juhang";
inline constexpr std::string_view kParking = "Parking";
inline constexpr std::string_view kPlayground = "CarPlayGround";
inline constexpr std::string_view kRaceTrack = "CarRacingTrack";
// The open city has two scene names but one relay name, so the relay's name alone does not tell
// day from night.
inline constexpr std::string_view kOpenCityDay = "NewCityDay";
inline constexpr std::string_view kOpenCityNight = "NewCityNight";

}  // namespace kb::scenes
