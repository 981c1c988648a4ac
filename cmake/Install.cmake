# Installing and packaging. The installed tree is relocatable: the game finds
# its assets at ../share/zuvo/assets from its own executable.
#   cmake --install build --prefix DIR      a tree under DIR
#   scripts/package.sh                      a Debian package (CPack)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The menu icon, drawn by a script at build time.
set(ZUVO_ICON ${CMAKE_BINARY_DIR}/zuvo.png)
add_custom_command(OUTPUT ${ZUVO_ICON}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/draw_icon.py ${ZUVO_ICON}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/draw_icon.py
  COMMENT "Drawing the icon")
add_custom_target(zuvo_icon ALL DEPENDS ${ZUVO_ICON})

# Fixed folder names (not GNUInstallDirs): the executable looks for
# bin/../share/zuvo/assets.
install(TARGETS zuvo RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/zuvo/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zuvo.desktop DESTINATION share/applications)
install(FILES ${ZUVO_ICON} DESTINATION share/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuvo)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "zuvo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D arcade chase game: steer a self-driving car away from the police")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "The car drives itself; the player steers it left and right while police cars\n"
    "hunt it, and lures them into walls, props and each other. The round lasts\n"
    "until the car is wrecked.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "zuvo developers <zuvo@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages, as dpkg-shlibdeps finds them; Mesa's drivers
# are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, libegl-mesa0")
include(CPack)
