#pragma once

// Marks the definition of a function that a code detour may redirect. Every call then really goes to its address (it is
// never inlined, cloned or folded with a twin), and it begins with at least five bytes of prologue to overwrite.
#ifdef __clang__
#define VEXO_PATCHABLE [[gnu::noinline]]
#else
#define VEXO_PATCHABLE [[gnu::noipa, gnu::ms_hook_prologue]]
#endif
