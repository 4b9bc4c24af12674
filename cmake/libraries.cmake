find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(tomlplusplus REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

# The libraries that only src/engine/ may include.
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal espeak-ng freetype2 sqlite3 stb)
set(ENGINE_LIBRARIES PkgConfig::Devices tomlplusplus::tomlplusplus Threads::Threads ${CMAKE_DL_LIBS})

# Only for their headers: the engine loads these when a video plays.
pkg_check_modules(Video REQUIRED libavformat libavcodec libavutil libswresample libswscale)
