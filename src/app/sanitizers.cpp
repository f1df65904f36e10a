// Keeps what system libraries hold for the life of the process from being reported as leaks of ours.

#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Once the OpenGL driver is unloaded nothing points to its tables any more, so it stays loaded.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
