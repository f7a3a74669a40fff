// The console's output: lines wrapped at the screen's width, of which the oldest are dropped. Private to this folder.
#pragma once

#include <array>
#include <string_view>

namespace console {

// One fixed array, so that a line logged by the import thread can never pull memory from under the main thread.
class TextBuffer {
public:
    // '\n' starts a line, '\r' goes back to the start of this one, and every other byte is a character.
    void write(std::string_view text);
    void clear();

    // Lines are cut to the new width, not wrapped anew. Output and view go back to the newest line's start.
    void set_columns(int columns);
    int columns() const { return columns_; }

    int line_count() const { return line_count_; }
    std::string_view line(int age) const;  // age 0 is the line being written

    // The view, as the age of its bottom line. New output does not change it, and so moves the text under it.
    int scrolled_back() const { return scrolled_back_; }
    void scroll_to(int age);

private:
    static constexpr int kSize = 16384;

    int capacity() const { return kSize / columns_; }
    void start_line();

    std::array<char, kSize> cells_{};  // the newest line first, each padded with zeros to `columns_`
    int columns_ = 60;
    int line_count_ = 1;
    int output_column_ = 0;
    int scrolled_back_ = 0;
};

}  // namespace console
