# The libraries that the game links: `common-libraries` for every floor, `platform-libraries` for platform/.

find_package(Freetype REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Threads REQUIRED)

add_library(common-libraries INTERFACE)
add_library(platform-libraries INTERFACE)
target_link_libraries(common-libraries INTERFACE Freetype::Freetype)

if(WIN32)
    # One program with everything in it. tools/build-windows lays the header-only libraries beside SDL2.
    find_path(HEADER_LIBRARIES nlohmann/json.hpp REQUIRED)
    target_include_directories(common-libraries SYSTEM INTERFACE ${HEADER_LIBRARIES})
    target_compile_definitions(common-libraries INTERFACE FMT_HEADER_ONLY)
    target_compile_definitions(platform-libraries INTERFACE SDL_MAIN_HANDLED)
    target_link_libraries(platform-libraries INTERFACE SDL2::SDL2-static Threads::Threads comdlg32 winhttp)
else()
    find_package(CURL REQUIRED)
    find_package(fmt REQUIRED)
    find_package(nlohmann_json REQUIRED)
    target_link_libraries(common-libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json)
    target_link_libraries(platform-libraries INTERFACE SDL2::SDL2 Threads::Threads CURL::libcurl)
endif()
