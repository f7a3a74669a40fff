// Wraps and scrolls the console's output.
#include "engine/console/text_buffer.h"

#include <algorithm>

namespace console {

// The array is a stack of rows with the newest at the front, so a line's age is its row number.
// Characters go into row 0, and a new line pushes all rows back by one. Wrapping happens as soon
// as a row is full, so the next character always has a cell.
void TextBuffer::write(std::string_view text) {
    for (const char character : text) {
        if (character == '\n') {
            start_line();
        } else if (character == '\r') {
            output_column_ = 0;
        } else {
            cells_[output_column_++] = character;
            if (output_column_ >= columns_) start_line();
        }
    }
}

void TextBuffer::start_line() {
    // The ranges overlap, so the copy runs from the back.
    std::copy_backward(cells_.begin(), cells_.end() - columns_, cells_.end());
    std::fill_n(cells_.begin(), columns_, '\0');
    output_column_ = 0;
    line_count_ = std::min(line_count_ + 1, capacity());
}

void TextBuffer::clear() {
    cells_.fill('\0');
    line_count_ = 1;
    output_column_ = 0;
    scrolled_back_ = 0;
}

void TextBuffer::set_columns(int columns) {
    // Built apart, since the old rows are still read at the old width.
    TextBuffer resized;
    resized.columns_ = columns;
    resized.line_count_ = std::min(line_count_, resized.capacity());
    for (int age = 0; age < resized.line_count_; ++age) line(age).copy(&resized.cells_[age * columns], columns);
    *this = resized;
}

std::string_view TextBuffer::line(int age) const {
    const std::string_view padded(&cells_[age * columns_], columns_);
    // A full row has no zero, and the whole of it is returned.
    return padded.substr(0, padded.find('\0'));
}

void TextBuffer::scroll_to(int age) {
    scrolled_back_ = std::clamp(age, 0, line_count_ - 1);
}

}  // namespace console
