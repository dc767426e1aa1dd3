# Run by CPack on the staged package (CPACK_PRE_BUILD_SCRIPTS), as dh_strip does for a Debian package:
# each program keeps no debug information and none of the sections dh_strip drops (.comment, .note),
# only a debug link to its debug file, which goes to /usr/lib/debug/.build-id/<2>/<rest>.debug in the
# package <name>-dbgsym, written beside the .deb as <name>-dbgsym_<version>_<arch>.ddeb.
find_program(_objcopy NAMES objcopy REQUIRED)
find_program(_readelf NAMES readelf REQUIRED)
find_program(_dpkg NAMES dpkg REQUIRED)
find_program(_dpkg_deb NAMES dpkg-deb REQUIRED)

set(_name "${CPACK_PACKAGE_NAME}")
set(_version "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
execute_process(COMMAND "${_dpkg}" --print-architecture OUTPUT_VARIABLE _arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(_root "${CPACK_TOPLEVEL_DIRECTORY}/${_name}-dbgsym-root")
file(REMOVE_RECURSE "${_root}")

function(_run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
    if(NOT _result EQUAL 0)
        message(FATAL_ERROR "${ARGN}: ${_out}")
    endif()
endfunction()

set(_build_ids)
file(GLOB_RECURSE _files LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(_file IN LISTS _files)
    if(IS_SYMLINK "${_file}")
        continue()
    endif()
    file(READ "${_file}" _magic LIMIT 4 HEX)
    if(NOT _magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(COMMAND "${_readelf}" -nW "${_file}" OUTPUT_VARIABLE _notes)
    if(NOT _notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "${_file} has no build id")
    endif()
    set(_debug "${_root}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
    list(APPEND _build_ids "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    get_filename_component(_debug_dir "${_debug}" DIRECTORY)
    file(MAKE_DIRECTORY "${_debug_dir}")
    _run("${_objcopy}" --only-keep-debug --compress-debug-sections "${_file}" "${_debug}")
    file(CHMOD "${_debug}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    _run("${_objcopy}" --strip-all --remove-section=.comment --remove-section=.note
         "--add-gnu-debuglink=${_debug}" "${_file}")
endforeach()
if(NOT _build_ids)
    return()
endif()

# The package as debhelper makes one: its documentation folder is the program package's.
file(MAKE_DIRECTORY "${_root}/usr/share/doc" "${_root}/DEBIAN")
file(CREATE_LINK "${_name}" "${_root}/usr/share/doc/${_name}-dbgsym" SYMBOLIC)
list(JOIN _build_ids " " _ids)
file(WRITE "${_root}/DEBIAN/control" "Package: ${_name}-dbgsym
Source: ${_name}
Version: ${_version}
Auto-Built-Package: debug-symbols
Architecture: ${_arch}
Maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}
Depends: ${_name} (= ${_version})
Section: debug
Priority: optional
Description: debug symbols for ${_name}
Build-Ids: ${_ids}
")
file(GLOB_RECURSE _debug_files LIST_DIRECTORIES false RELATIVE "${_root}" "${_root}/usr/lib/debug/*")
set(_sums "")
foreach(_debug IN LISTS _debug_files)
    file(MD5 "${_root}/${_debug}" _sum)
    string(APPEND _sums "${_sum}  ${_debug}\n")
endforeach()
file(WRITE "${_root}/DEBIAN/md5sums" "${_sums}")
set(_out_dir "${CPACK_PACKAGE_DIRECTORY}")
if(NOT _out_dir)
    set(_out_dir "${CPACK_TOPLEVEL_DIRECTORY}/../../..")
endif()
_run("${_dpkg_deb}" --root-owner-group -Zxz --build "${_root}" "${_out_dir}/${_name}-dbgsym_${_version}_${_arch}.ddeb")
