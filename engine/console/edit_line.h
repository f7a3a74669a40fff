// The line being typed: its text, its cursor, and the window that slides along it to keep the cursor in view.
// Private to this folder.
#pragma once

#include <string>
#include <string_view>

namespace console {

// A word is a run of anything but spaces.
class EditLine {
public:
    static constexpr int kLongestLine = 511;

    const std::string& text() const { return text_; }
    std::string_view visible_text() const;
    int cursor_column() const { return cursor_ - window_start_; }  // within the visible text
    void set_window_width(int width);

    bool overtype() const { return overtype_; }
    void toggle_overtype() { overtype_ = !overtype_; }

    void move_to_start();
    void move_to_end();
    void move_left();
    void move_right();
    void move_word_left();
    void move_word_right();

    void type(char character);  // dropped when the line is full
    void backspace();           // when overtyping it only moves
    void delete_at_cursor();
    void delete_word_before_cursor();
    void cut_to_start();
    void cut_to_end();
    void clear();
    void replace(std::string_view text);

    std::string_view word_at_cursor() const;
    // Puts `name` in the place of that word and of everything behind it.
    void complete_word(std::string_view name);

private:
    int length() const { return static_cast<int>(text_.size()); }
    int start_of_word(int position) const;
    int start_of_previous_word() const;
    void follow_cursor();

    std::string text_;
    int cursor_ = 0;  // 0 to the length
    int window_start_ = 0;
    int window_width_ = 56;  // the cursor may stand in the cell behind it
    bool overtype_ = false;
};

}  // namespace console
