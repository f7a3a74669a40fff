// The calls that the engine makes into its program, for executables that hold the engine alone.
// They are weak, so that a test can supply its own.

[[gnu::weak]] void faketimerhandler() {}
