// The program's file dialog title as the program holds it (code page 949)
// and as the user reads it (here in UTF-8).
#pragma once

inline constexpr char kTitle949[] =
    "\xC6\xC4\xC0\xCF\xC0\xBB\x20\xBC\xB1\xC5\xC3\xC7\xCF\xBC\xBC\xBF\xE4\x2E";
inline constexpr char kTitleUtf8[] = "파일을 선택하세요.";
