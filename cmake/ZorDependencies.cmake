# Every library comes from Debian's packages (scripts/setup.sh installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(Bullet REQUIRED)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
# The windowed back-end: SDL2, OpenGL and Dear ImGui with its SDL2 and OpenGL 3 back-ends.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
find_package(OpenGL REQUIRED)
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)
find_library(IMGUI_STB_LIBRARY stb REQUIRED)
# Debian builds ImGui against its shared stb, which must follow it on the link line.
add_library(zor_imgui_archive STATIC IMPORTED)
set_target_properties(zor_imgui_archive PROPERTIES IMPORTED_LOCATION ${IMGUI_LIBRARY}
  INTERFACE_LINK_LIBRARIES "${IMGUI_STB_LIBRARY};PkgConfig::SDL2;OpenGL::GL;${CMAKE_DL_LIBS}")
add_library(zor_imgui INTERFACE)
target_include_directories(zor_imgui SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends)
target_link_libraries(zor_imgui INTERFACE zor_imgui_archive)

# Header-only asio.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(zor_asio INTERFACE)
target_include_directories(zor_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(zor_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(zor_asio INTERFACE Threads::Threads)

# Recast and Detour ship libraries and headers without a CMake package.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(zor_recast INTERFACE)
target_include_directories(zor_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(zor_recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

add_library(zor_bullet INTERFACE)
target_include_directories(zor_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(zor_bullet INTERFACE ${BULLET_LIBRARIES})

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
add_library(zor_stb INTERFACE)
target_include_directories(zor_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
target_link_libraries(zor_stb INTERFACE ${STB_LIBRARY})

# The stand-ins (tests, benchmarks and the play server).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Tests and benchmarks only.
if(ZOR_BUILD_TESTS OR ZOR_BUILD_BENCH)
  # msgpack-cxx serves as an independent implementation in tests and benchmarks.
  find_path(MSGPACK_INCLUDE_DIR msgpack.hpp REQUIRED)
  add_library(zor_msgpack_cxx INTERFACE)
  target_include_directories(zor_msgpack_cxx SYSTEM INTERFACE ${MSGPACK_INCLUDE_DIR})
  target_compile_definitions(zor_msgpack_cxx INTERFACE MSGPACK_NO_BOOST MSGPACK_DEFAULT_API_VERSION=3)
endif()
if(ZOR_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ZOR_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
