#pragma once

// The one way in to <windows.h>. The version floor, NOMINMAX and UNICODE come from the build.

// Winsock 2 must come first, or <windows.h> brings in Winsock 1.
#include <winsock2.h>

#include <windows.h>
