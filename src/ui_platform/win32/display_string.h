// The text a control shows for its bytes.
#pragma once

#include <string>
#include <string_view>

// Valid UTF-8 is shown as UTF-8; any other bytes are read as code page 949.
std::wstring displayString(std::string_view bytes);
