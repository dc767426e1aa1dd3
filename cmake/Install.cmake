# Install layout (cmake --install <build> --prefix P):
#
#   P/lib/orvane/            every program the build makes: orvane, orvane-cli and the helpers they start
#   P/share/orvane/          what they read: Langs/*.qm, data/, skin/ (found from the programs' folder
#                            through a relative path set at build time, so the prefix can move)
#   P/bin/orvane, P/bin/orvane-cli
#                            relative symbolic links into P/lib/orvane/
#   P/share/man/man1/        orvane.1.gz, orvane-cli.1.gz (from dist/linux/man/*.scd)
#   P/share/bash-completion/completions/, P/share/zsh/vendor-completions/,
#   P/share/fish/vendor_completions.d/
#                            shell completions (dist/linux/completions/)
#   P/share/applications/    desktop entry       P/share/metainfo/    AppStream metainfo
#   P/share/icons/hicolor/   icons (PNG sizes 16 to 256 and the scalable SVG)
#   P/share/doc/orvane/      copyright and changelog
#
# Included from the top CMakeLists.txt after all targets are defined.

include(GNUInstallDirs)

set(ORVANE_APP_ID "io.github.orvane.Orvane")
set(_dist "${CMAKE_SOURCE_DIR}/dist/linux")

# Every program under src/ (the window, the command line and whatever helpers they start); the ones on
# the command line also get a link in bin/.
function(orvane_collect_programs dir out)
    get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    set(_found)
    foreach(_target IN LISTS _targets)
        get_target_property(_type ${_target} TYPE)
        if(_type STREQUAL "EXECUTABLE")
            list(APPEND _found ${_target})
        endif()
    endforeach()
    get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(_subdir IN LISTS _subdirs)
        orvane_collect_programs("${_subdir}" _more)
        list(APPEND _found ${_more})
    endforeach()
    set(${out} ${_found} PARENT_SCOPE)
endfunction()
orvane_collect_programs("${CMAKE_SOURCE_DIR}/src" _programs)
set(_commands orvane orvane-cli)

install(TARGETS ${_programs} RUNTIME DESTINATION "${ORVANE_INSTALL_APPDIR}")

# The install test installs every program, so building it builds them all.
if(TARGET tst_install)
    add_dependencies(tst_install ${_programs})
endif()

# The data as the build lays it out beside the programs (copied or compiled there).
install(DIRECTORY "${ORVANE_BIN_DIR}/Langs" DESTINATION "${ORVANE_INSTALL_DATAAPPDIR}"
    OPTIONAL FILES_MATCHING PATTERN "*.qm")
install(DIRECTORY "${ORVANE_BIN_DIR}/data" "${ORVANE_BIN_DIR}/skin" DESTINATION "${ORVANE_INSTALL_DATAAPPDIR}"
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

# Manual pages: kept as scdoc sources, turned into troff and compressed at build time.
find_program(ORVANE_SCDOC scdoc REQUIRED)
set(_man_dir "${CMAKE_BINARY_DIR}/man")
set(_man_pages)
foreach(_page orvane orvane-cli)
    set(_source "${_dist}/man/${_page}.1.scd")
    set(_page_file "${_man_dir}/${_page}.1.gz")
    add_custom_command(OUTPUT "${_page_file}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${_man_dir}"
        COMMAND sh -c "\"$0\" < \"$1\" | gzip -9n > \"$2\"" "${ORVANE_SCDOC}" "${_source}" "${_page_file}"
        DEPENDS "${_source}"
        COMMENT "Manual page ${_page}(1)"
        VERBATIM)
    list(APPEND _man_pages "${_page_file}")
endforeach()
add_custom_target(orvane_man_pages ALL DEPENDS ${_man_pages})
install(FILES ${_man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# Shell completions, where each shell looks for them.
install(FILES "${_dist}/completions/orvane-cli.bash" DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
    RENAME orvane-cli)
install(FILES "${_dist}/completions/orvane.bash" DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
    RENAME orvane)
install(FILES "${_dist}/completions/_orvane-cli" DESTINATION "${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions")
install(FILES "${_dist}/completions/orvane-cli.fish" "${_dist}/completions/orvane.fish"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d")

install(FILES "${_dist}/${ORVANE_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The metainfo's newest release is the project's version.
configure_file("${_dist}/${ORVANE_APP_ID}.metainfo.xml.in" "${CMAKE_BINARY_DIR}/${ORVANE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${ORVANE_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${_dist}/icons/${ORVANE_APP_ID}.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
# PNGs are rendered from the SVG by dist/linux/render-icons.sh and committed.
install(DIRECTORY "${_dist}/icons/hicolor/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor"
    FILES_MATCHING PATTERN "*.png")

# Copyright and changelog, as Debian keeps them (the changelog compressed without a time stamp).
configure_file("${_dist}/debian/changelog.in" "${CMAKE_BINARY_DIR}/changelog.Debian" @ONLY)
set(_changelog "${CMAKE_BINARY_DIR}/changelog.Debian.gz")
add_custom_command(OUTPUT "${_changelog}"
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" "${CMAKE_BINARY_DIR}/changelog.Debian" "${_changelog}"
    DEPENDS "${CMAKE_BINARY_DIR}/changelog.Debian"
    VERBATIM)
add_custom_target(orvane_changelog ALL DEPENDS "${_changelog}")
install(FILES "${_dist}/debian/copyright" "${_changelog}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
# Why the programs sit in /usr/lib/orvane: lintian's note for the package.
install(FILES "${_dist}/debian/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
    RENAME orvane)
