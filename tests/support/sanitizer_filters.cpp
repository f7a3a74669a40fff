// Keeps the sanitizers' reports to our own code. Every test and program of a sanitized build has this file.

extern "C" {

// SDL unloads the graphics driver when it stops. What the driver's globals point to would then look lost, and the
// reports could not even name it.
int dlclose(void*) {
    return 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer chooses these names
// GTK's own threads sometimes leave a few small blocks behind when the process ends under load. GLib is built without
// frame pointers, so such a report stops at g_malloc and cannot be told apart by its caller.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:libfontconfig\n"
           "leak:libgio-2\n"
           "leak:libglib-2.0\n"
           "leak:swrast_dri\n";
}

// AddressSanitizer watches __tls_get_addr so that the leak check can look into each thread's blocks of dynamic TLS.
// It finds a block's extent by guessing glibc's layout from the address alone: a block that starts 16 bytes into a
// page is taken to follow a header of glibc's. Here those 16 bytes are the sanitizer's own header of the block, so the
// leak check scans from a small number found in it and crashes as a process that passed exits. Without the guess the
// blocks are still not reported: the dynamic linker allocates them, and the leak check counts what it allocates as
// reachable and looks through it.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// FluidSynth loads its bank on OpenMP threads, whose synchronisation ThreadSanitizer cannot see.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libgomp.so.1\n";
}
// NOLINTEND(bugprone-reserved-identifier)

}  // extern "C"
