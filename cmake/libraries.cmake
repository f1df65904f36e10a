# The system libraries, gathered by the layer that may include them.

find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 librsvg-2.0 pangocairo pangoft2 fontconfig openal vorbisfile yaml-cpp pugixml)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sqlite3 libcurl pugixml nlohmann_json)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE box2d::box2d spdlog::spdlog ${CMAKE_DL_LIBS})

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM)
