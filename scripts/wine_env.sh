# The environment of every Wine run the project makes; sourced by each
# script that starts Wine, and by scripts/wine-run, through which CMake and
# ctest start the Windows programs.
#
# Wine's menu builder turns each shortcut and file type that a program
# registers into menu entries, desktop files and MIME types in the host's
# ~/.config and ~/.local: a test must leave the host as it found it. Mono
# and Gecko are neither wanted nor fetched when a prefix is made.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
