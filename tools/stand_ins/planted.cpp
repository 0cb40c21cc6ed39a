// An attacker's DLL. Whoever loads it is recorded in planted.log.

#include "records.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH)
        vexo::AddLine(L"planted.log", GetCommandLineW());
    return TRUE;
}
