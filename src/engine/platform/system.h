/*
 * Turns the compiler's platform macros into constants that ordinary code can test, both false
 * elsewhere.
 */
#pragma once

namespace kb {

#ifdef __ANDROID__
inline constexpr bool kOnAndroid = true;
#else
inline constexpr bool kOnAndroid = false;
#endif

#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
inline constexpr bool kOnIos = true;
#else
inline constexpr bool kOnIos = false;
#endif

}  // namespace kb
