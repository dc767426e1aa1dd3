# Install layout (cmake --install <build> --prefix P):
#
#   P/lib/orvane/            the programs with everything they read beside themselves, as in build/bin/:
#                            orvane, orvane-cli, orvane-gs-render, orvane-thumbnailer, Langs/*.qm,
#                            data/, skin/
#   P/bin/orvane, P/bin/orvane-cli
#                            relative symbolic links into P/lib/orvane/ (the programs resolve their own
#                            folder through /proc/self/exe, so they still find Langs/, data/ and skin/)
#   P/share/applications/    desktop entry       P/share/metainfo/    AppStream metainfo
#   P/share/icons/hicolor/   icons (PNG sizes 16 to 256 and the scalable SVG)
#
# Included from the top CMakeLists.txt after all targets are defined.

include(GNUInstallDirs)

set(ORVANE_APP_ID "io.github.orvane.Orvane")
set(ORVANE_INSTALL_APPDIR "lib/orvane" CACHE STRING
    "Folder under the prefix that holds the programs, Langs/, data/ and skin/")
set(_dist "${CMAKE_SOURCE_DIR}/dist/linux")

# Every program the build puts in bin/; the ones on the command line also get a link in bin/.
set(_programs orvane orvane-cli orvane-gs-render orvane-thumbnailer)
set(_commands orvane orvane-cli)

foreach(_program IN LISTS _programs)
    if(TARGET ${_program})
        install(TARGETS ${_program} RUNTIME DESTINATION "${ORVANE_INSTALL_APPDIR}")
    endif()
endforeach()

# The install test installs every program, so building it builds them all.
if(TARGET tst_install)
    foreach(_program IN LISTS _programs)
        if(TARGET ${_program})
            add_dependencies(tst_install ${_program})
        endif()
    endforeach()
endif()

# The folders as the build lays them out beside the programs (copied or compiled there).
install(DIRECTORY "${ORVANE_BIN_DIR}/Langs" DESTINATION "${ORVANE_INSTALL_APPDIR}"
    OPTIONAL FILES_MATCHING PATTERN "*.qm")
install(DIRECTORY "${ORVANE_BIN_DIR}/data" "${ORVANE_BIN_DIR}/skin" DESTINATION "${ORVANE_INSTALL_APPDIR}"
    OPTIONAL)

# Relative links, made in the build tree and installed as links, so DESTDIR and the manifest work.
file(RELATIVE_PATH _link_target "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ORVANE_INSTALL_APPDIR}")
set(_links_dir "${CMAKE_BINARY_DIR}/install-links")
file(MAKE_DIRECTORY "${_links_dir}")
foreach(_command IN LISTS _commands)
    if(TARGET ${_command})
        file(CREATE_LINK "${_link_target}/${_command}" "${_links_dir}/${_command}" SYMBOLIC)
        install(FILES "${_links_dir}/${_command}" DESTINATION "${CMAKE_INSTALL_BINDIR}")
    endif()
endforeach()

install(FILES "${_dist}/${ORVANE_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_dist}/${ORVANE_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${_dist}/icons/${ORVANE_APP_ID}.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
# PNGs are rendered from the SVG by dist/linux/render-icons.sh and committed.
install(DIRECTORY "${_dist}/icons/hicolor/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor"
    FILES_MATCHING PATTERN "*.png")
