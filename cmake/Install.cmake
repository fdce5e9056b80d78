# The program looks for its assets at ../share/zemblo-assets, so an installed tree can be moved anywhere.
# Not share/zemblo: under ~/.local, that is where the songs are.
install(TARGETS zemblo DESTINATION bin)
install(DIRECTORY ${assets_dir}/ DESTINATION share/zemblo-assets)
install(FILES assets/zemblo.desktop DESTINATION share/applications)
install(FILES assets/symbols/zemblo.svg DESTINATION share/icons/hicolor/scalable/apps)

# The samples are made from the sound font, and the typeface is shipped as it is.
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright
    DESTINATION share/doc/zemblo RENAME NOTICE.sound-font)
install(FILES /usr/share/doc/fonts-manrope/copyright DESTINATION share/doc/zemblo RENAME NOTICE.typeface)
install(FILES README.md DESTINATION share/doc/zemblo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Zemblo <${ZEMBLO_SUPPORT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Compose on a step grid with 23 sampled instruments.")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
