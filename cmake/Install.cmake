# An installed game finds its resources in ../share/brakkon from its executable, so the prefix can be moved.
install(TARGETS brakkon DESTINATION bin)
install(DIRECTORY resources/ "${BRAKKON_RESOURCES}/sounds" DESTINATION share/brakkon)
install(FILES packaging/brakkon.desktop DESTINATION share/applications)
install(FILES resources/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brakkon.svg)
