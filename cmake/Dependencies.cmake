# Third-party libraries, all from Debian packages (see scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)

find_package(SDL2 REQUIRED CONFIG)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Bullet's own CMake config is broken; pkg-config also carries the precision define.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(glm REQUIRED CONFIG)

# Recast/Detour ship neither pkg-config nor CMake files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
function(zuvo_recast_lib name)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  add_library(Recast::${name} UNKNOWN IMPORTED)
  set_target_properties(Recast::${name} PROPERTIES
    IMPORTED_LOCATION ${${name}_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endfunction()
foreach(lib Recast Detour DetourCrowd DetourTileCache DebugUtils)
  zuvo_recast_lib(${lib})
endforeach()
set_property(TARGET Recast::DetourCrowd APPEND PROPERTY INTERFACE_LINK_LIBRARIES Recast::Detour)
set_property(TARGET Recast::DetourTileCache APPEND PROPERTY INTERFACE_LINK_LIBRARIES Recast::Detour)
set_property(TARGET Recast::DebugUtils APPEND PROPERTY INTERFACE_LINK_LIBRARIES Recast::Recast Recast::Detour)

if(ZUVO_BUILD_TESTS)
  find_package(GTest REQUIRED CONFIG)
endif()
if(ZUVO_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
