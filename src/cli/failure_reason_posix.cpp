/*
 * Both reasons are errno's text, so ask before another call changes errno.
 */
#include <cerrno>
#include <cstring>

#include "cli/failure_reason.h"

const char *Input_Failure_Reason() { return std::strerror(errno); }

const char *Output_Failure_Reason() { return std::strerror(errno); }
