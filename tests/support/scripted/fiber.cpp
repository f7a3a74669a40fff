// Switches stacks, and keeps the sanitizers informed.
#include "tests/support/scripted/fiber.h"

#include <cstdlib>
#include <utility>

// Null in a build without the sanitizer.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved_frames, const void* bottom, size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved_frames, const void** old_bottom, size_t* old_size);
[[gnu::weak]] void* __tsan_get_current_fiber();
[[gnu::weak]] void* __tsan_create_fiber(unsigned flags);
[[gnu::weak]] void __tsan_switch_to_fiber(void* fiber, unsigned flags);
}

namespace {

constexpr size_t kStackSize = 8 << 20;  // as the main thread's

thread_local Fiber* current_fiber = nullptr;

}  // namespace

Fiber::Fiber(std::function<void()> body) : body_(std::move(body)), stack_(kStackSize) {
    // `makecontext` only alters a context that `getcontext` has filled in, so this comes first.
    getcontext(&inside_.context);
    inside_.context.uc_stack = {.ss_sp = stack_.data(), .ss_size = kStackSize};
    makecontext(&inside_.context, enter, 0);
    inside_.stack_bottom = stack_.data();
    inside_.stack_size = kStackSize;
    if (__tsan_create_fiber) {
        inside_.thread_sanitizer_fiber = __tsan_create_fiber(0);
        outside_.thread_sanitizer_fiber = __tsan_get_current_fiber();
    }
}

Fiber* Fiber::current() {
    return current_fiber;
}

void Fiber::resume() {
    // Set before the switch, because `enter` takes no argument and finds its fiber here.
    current_fiber = this;
    switch_sides(outside_, inside_);
}

void Fiber::suspend() {
    // Cleared before leaving, so that code on the caller's side sees that it is not inside the
    // program.
    current_fiber = nullptr;
    switch_sides(inside_, outside_);
}

void Fiber::enter() {
    // The first arrival on this stack has no saved frames to restore. It does learn the bounds of
    // the caller's stack, which `suspend` must name when it switches back.
    Side& outside = current_fiber->outside_;
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(nullptr, &outside.stack_bottom, &outside.stack_size);
    current_fiber->body_();
    std::abort();
}

// Not swapcontext: AddressSanitizer answers that with a warning, and by forgetting what it knows of the stack.
void Fiber::switch_sides(Side& from, Side& to) {
    void* saved_frames = nullptr;
    // `getcontext` returns a second time when the other side switches back here. The flag tells
    // the two returns apart, and is volatile so that it is read from the stack and not from a
    // register restored to its old value.
    volatile bool has_left = false;
    getcontext(&from.context);
    if (!has_left) {
        has_left = true;
        if (__sanitizer_start_switch_fiber)
            __sanitizer_start_switch_fiber(&saved_frames, to.stack_bottom, to.stack_size);
        if (__tsan_switch_to_fiber) __tsan_switch_to_fiber(to.thread_sanitizer_fiber, 0);
        setcontext(&to.context);
    }
    // Reached only on the second return, when this side is running again.
    if (__sanitizer_finish_switch_fiber) __sanitizer_finish_switch_fiber(saved_frames, nullptr, nullptr);
}
