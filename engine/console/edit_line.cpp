// The editing operations of the console's input line.
#include "engine/console/edit_line.h"

#include <algorithm>

namespace console {

// The cursor is an index into the text from 0 to its length, and the window is the stretch of text
// that gets drawn. Each operation that moves the cursor ends by placing the window so that the
// cursor lies in it or in the cell just behind it. Operations that only erase at or behind the
// cursor leave both alone.
std::string_view EditLine::visible_text() const {
    return std::string_view(text_).substr(window_start_, window_width_);
}

void EditLine::set_window_width(int width) {
    window_width_ = width;
    window_start_ = 0;
    follow_cursor();
}

// Slides the window just far enough.
void EditLine::follow_cursor() {
    // With a width of 56 and the window at 0, a cursor at 60 moves the window to 4. The lower
    // bound may be negative, but the start never is.
    window_start_ = std::clamp(window_start_, cursor_ - window_width_, cursor_);
}

int EditLine::start_of_word(int position) const {
    while (position > 0 && text_[position - 1] != ' ') --position;
    return position;
}

int EditLine::start_of_previous_word() const {
    int position = cursor_;
    while (position > 0 && text_[position - 1] == ' ') --position;
    return start_of_word(position);
}

void EditLine::move_to_start() {
    cursor_ = window_start_ = 0;
}

void EditLine::move_to_end() {
    cursor_ = length();
    window_start_ = std::max(0, length() - window_width_);
}

void EditLine::move_left() {
    if (cursor_ > 0) --cursor_;
    follow_cursor();
}

void EditLine::move_right() {
    if (cursor_ < length()) ++cursor_;
    follow_cursor();
}

void EditLine::move_word_left() {
    cursor_ = start_of_previous_word();
    follow_cursor();
}

void EditLine::move_word_right() {
    while (cursor_ < length() && text_[cursor_] != ' ') ++cursor_;
    while (cursor_ < length() && text_[cursor_] == ' ') ++cursor_;
    follow_cursor();
}

void EditLine::type(char character) {
    // Overtyping still works on a full line, as it adds nothing; at the end of the text it
    // inserts.
    if (overtype_ && cursor_ < length()) {
        text_[cursor_] = character;
    } else if (length() < kLongestLine) {
        text_.insert(cursor_, 1, character);
    } else {
        return;
    }
    move_right();
}

void EditLine::backspace() {
    if (cursor_ == 0) return;
    move_left();
    if (!overtype_) delete_at_cursor();
}

void EditLine::delete_at_cursor() {
    text_.erase(cursor_, 1);
}

void EditLine::delete_word_before_cursor() {
    // Kept because the move changes `cursor_`. In "give all  " with the cursor at 10 it goes to 5,
    // and 5 characters are erased.
    const int end = cursor_;
    move_word_left();
    text_.erase(cursor_, end - cursor_);
}

void EditLine::cut_to_start() {
    // Erase first: the cursor is the number of characters to remove.
    text_.erase(0, cursor_);
    move_to_start();
}

void EditLine::cut_to_end() {
    text_.erase(cursor_);
}

void EditLine::clear() {
    text_.clear();
    move_to_start();
}

void EditLine::replace(std::string_view text) {
    text_ = text;
    cursor_ = length();
    // With the window at 40 and a new text of 10 characters, follow_cursor alone would start the
    // window at 10 and show nothing.
    if (cursor_ < window_start_) move_to_end();
    follow_cursor();
}

std::string_view EditLine::word_at_cursor() const {
    const std::string_view rest = std::string_view(text_).substr(start_of_word(cursor_));
    return rest.substr(0, rest.find(' '));
}

void EditLine::complete_word(std::string_view name) {
    text_.erase(start_of_word(cursor_));
    // The room is measured after the erasure, so the old word does not count against it.
    text_ += name.substr(0, kLongestLine - length());
    move_to_end();
}

}  // namespace console
