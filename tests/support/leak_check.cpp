// Keeps LeakSanitizer's reports to our own leaks. Every executable of an AddressSanitizer build has this file.

extern "C" {

// SDL unloads the graphics driver when it stops. What the driver's globals point to would then look lost, and the
// reports could not even name it.
int dlclose(void*) {
    return 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer chooses these names
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:libfontconfig\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)

}  // extern "C"
