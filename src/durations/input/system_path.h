// How a UTF-8 path is handed to Windows' wide calls, one rule for every
// path the programs open or look at. Windows only.
#pragma once

// The longest path the system takes, in UTF-16 units with its NUL, and the
// room kept before it for the "\\?\UNC\" that a long path needs.
inline constexpr int SYSTEM_PATH_UNITS = 32768;
inline constexpr int SYSTEM_PATH_PREFIX_UNITS = 8;

// Room for one path on its way to the system.
struct SystemPathRoom {
    wchar_t given[SYSTEM_PATH_UNITS];
    wchar_t full[SYSTEM_PATH_PREFIX_UNITS + SYSTEM_PATH_UNITS];
};

// The UTF-8 `path` as the system's UTF-16, made absolute; past the classic
// limit of MAX_PATH it is marked "\\?\" (a UNC path "\\?\UNC\") so that the
// system takes it whole. A device name (NUL, COM1) becomes "\\.\NAME". The
// text lives in `room`. Null with errno set when `path` is not UTF-8, is
// empty or is too long for the system.
const wchar_t *System_Path(const char *path, SystemPathRoom *room);
