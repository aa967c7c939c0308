# `cpack -G DEB` (or `cpack --preset deb`): one package with the window, the
# command-line tool and what the desktop needs. Its dependencies are read
# from the programs' own libraries rather than written here.
set(CPACK_PACKAGE_NAME durasum)
set(CPACK_PACKAGE_VENDOR "The Durasum developers")
set(CPACK_PACKAGE_CONTACT "The Durasum developers <durasum@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Durasum totals durations. Name a plain-text file in which durations stand one per line as \
hours:minutes:seconds among any other text, press Calculate, and read the sum in the same form; \
hours never fold into days. durasum-cli gives the same totals on the command line, and with \
--list shows which lines counted.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The file dialog's title is Korean: without a CJK font it shows as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-nanum")

include(CPack)
