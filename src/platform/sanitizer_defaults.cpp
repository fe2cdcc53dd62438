// In the sanitizer build: the leak checker's defaults. The system's desktop bus library keeps one allocation until the
// process ends; that is not the game's leak.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions(); // NOLINT(bugprone-reserved-identifier): the checker's own hook

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
