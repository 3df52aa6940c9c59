# Run by cpack on the staged tree before it packs (CPACK_PRE_BUILD_SCRIPTS):
# takes from each executable the sections Debian's packages go without, as
# dh_strip does (the .comment where every compiler names itself, and .note;
# .note.gnu.build-id and the other .note.* sections stay).
file(GLOB executables "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
if(NOT executables)
  message(FATAL_ERROR "no executable staged under ${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
endif()
foreach(exe IN LISTS executables)
  execute_process(
    COMMAND objcopy --remove-section=.comment --remove-section=.note "${exe}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
