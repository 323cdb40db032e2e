# Run by `cmake --install`: the host writes the file-manager files for the
# prefix, and each one goes into the install manifest.
set(_data "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${NOLMEX_DATADIR}")
execute_process(
  COMMAND "${NOLMEX_HOST}" --write-integration "${_data}"
          "${CMAKE_INSTALL_PREFIX}/${NOLMEX_BINDIR}/nolmex" "${CMAKE_INSTALL_PREFIX}/${NOLMEX_BINDIR}/pelzor"
  RESULT_VARIABLE _rc
  OUTPUT_VARIABLE _written)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "nolmex could not write the file-manager menus (${_rc})")
endif()
string(REPLACE "\n" ";" _written "${_written}")
foreach(_file IN LISTS _written)
  if(_file)
    message(STATUS "Installing: ${_file}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_file}")
  endif()
endforeach()
