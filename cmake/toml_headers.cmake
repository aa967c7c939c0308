# toml++ for a cross build. It is header-only, but Debian ships it for the
# host: its package files and pkg-config flags are for the host's shared
# library, and the host's whole include folder would put the host's C library
# headers before the cross compiler's own. The cross compiler gets a folder
# of its own that holds only a link to toml++'s folder.
find_path(DURASUM_TOML_PARENT toml++/toml.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
          REQUIRED)
set(toml_headers ${CMAKE_BINARY_DIR}/toml-headers)
file(MAKE_DIRECTORY ${toml_headers})
file(CREATE_LINK ${DURASUM_TOML_PARENT}/toml++ ${toml_headers}/toml++ SYMBOLIC)
add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
target_include_directories(tomlplusplus::tomlplusplus SYSTEM INTERFACE ${toml_headers})
