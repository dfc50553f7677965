# The Windows build made on Linux runs its tests under Wine: every test program gets our wrapper
# as its emulator (CROSSCOMPILING_EMULATOR), which finds the Qt and MinGW DLLs and sets Qt up.
if(DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    return() # the caller chose one
endif()
find_program(ORVELO_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(ORVELO_WINE NAMES wine64 wine)
if(NOT ORVELO_WINE)
    message(STATUS "No wine64: the Windows tests are built but cannot run here")
    return()
endif()

# The DLL folders as Windows paths on Wine's drive Z:, which is the Linux root.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
set(dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(dll ${libstdcxx} ${winpthread} /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
    if(IS_ABSOLUTE "${dll}" AND EXISTS "${dll}")
        get_filename_component(dir "${dll}" DIRECTORY)
        get_filename_component(dir "${dir}" REALPATH)
        list(APPEND dll_dirs "${dir}")
    endif()
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
set(ORVELO_WINEPATH "")
foreach(dir ${dll_dirs})
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND ORVELO_WINEPATH "${dir}")
endforeach()

# The kit carries no fonts. The offscreen platform gets Debian's DejaVu Sans (fonts-dejavu-core)
# alone, the family fontconfig gives the Linux tests, so that text measures the same; with the
# whole DejaVu folder its fallback for the default font could be another family of it.
set(ORVELO_WINE_FONTDIR "")
set(dejavu /usr/share/fonts/truetype/dejavu)
if(EXISTS ${dejavu}/DejaVuSans.ttf)
    set(fonts ${CMAKE_BINARY_DIR}/wine-fonts)
    file(MAKE_DIRECTORY ${fonts})
    foreach(face DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique)
        if(EXISTS ${dejavu}/${face}.ttf)
            file(CREATE_LINK ${dejavu}/${face}.ttf ${fonts}/${face}.ttf COPY_ON_ERROR SYMBOLIC)
        endif()
    endforeach()
    string(REPLACE "/" "\\" ORVELO_WINE_FONTDIR "Z:${fonts}")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY)
file(CHMOD ${CMAKE_BINARY_DIR}/wine-run.sh
    PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
