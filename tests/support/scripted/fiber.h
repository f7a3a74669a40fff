// A function with a stack of its own, which takes turns with its caller on one thread. A second thread would not do:
// an OpenGL context belongs to a thread, and both sides use it.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>
#include <vector>

class Fiber {
public:
    // `body` must not return: it ends with a `suspend` that is never resumed.
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    void resume();   // from outside: runs the body until it suspends
    void suspend();  // from inside

    // The fiber whose code is calling, or null.
    static Fiber* current();

private:
    struct Side {
        ucontext_t context{};
        // What the sanitizers must be told at each switch.
        const void* stack_bottom = nullptr;
        size_t stack_size = 0;
        void* thread_sanitizer_fiber = nullptr;
    };

    static void enter();
    static void switch_sides(Side& from, Side& to);

    std::function<void()> body_;
    std::vector<std::byte> stack_;
    Side inside_, outside_;
};
