include(GNUInstallDirs)

# The program finds its assets by a path from itself, so the installed tree can be moved.
file(RELATIVE_PATH data_from_program "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}")
target_compile_definitions(desktop PRIVATE JOLLY_INSTALLED_ASSETS="${data_from_program}/jolly-kitchen")

install(TARGETS jolly-kitchen)
install(DIRECTORY "${JOLLY_ASSETS}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/jolly-kitchen" PATTERN ".*" EXCLUDE)
install(FILES src/desktop/jolly-kitchen.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${JOLLY_ICONS}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" PATTERN ".*" EXCLUDE)
