// Loading a script: one pass turns its text into zero-separated tokens, and notes where the lines begin.
#include <algorithm>

#include "engine/resource/resource_file.h"
#include "engine/resource/script.h"

namespace {

class Tokenizer {
public:
    Tokenizer(scriptfile& script, std::string_view source) : script_(script), rest_(source) {}

    void run() {
        while (!rest_.empty()) {
            if (accept("\r\n") || accept("\n\r") || accept("\r") || accept("\n"))
                start_line();
            else if (!quoted_ && (accept(" ") || accept("\t")))
                separated_ = true;
            else if (comment_ != Comment::None)
                skip_comment_byte();
            else if (!start_comment())
                copy_byte();
        }
    }

private:
    enum class Comment { None, Line, Block };

    bool accept(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    char take_byte() {
        const char byte = rest_.front();
        rest_.remove_prefix(1);
        return byte;
    }

    // A line end separates tokens even inside quotes, which stay open.
    void start_line() {
        script_.line_starts.push_back(script_.text.size());
        if (comment_ == Comment::Line) comment_ = Comment::None;
        separated_ = true;
    }

    bool start_comment() {
        if (accept(";") || accept("//")) {
            comment_ = Comment::Line;
        } else if (rest_.starts_with("/*")) {
            take_byte();  // the star may also close it: "/*/" is a whole comment
            comment_ = Comment::Block;
            separated_ = true;
        }
        return comment_ != Comment::None;
    }

    void skip_comment_byte() {
        if (comment_ == Comment::Block && accept("*/"))
            comment_ = Comment::None;
        else
            take_byte();
    }

    void copy_byte() {
        if (separated_) script_.text += '\0';
        separated_ = false;
        if (accept("\""))
            quoted_ = !quoted_;
        else
            script_.text += accept("\\\"") ? '"' : take_byte();
    }

    scriptfile& script_;
    std::string_view rest_;
    Comment comment_ = Comment::None;
    bool quoted_ = false;
    bool separated_ = false;  // the next byte begins a new token
};

Script make_script(std::string_view filename, std::string_view source) {
    Script script = std::make_unique<scriptfile>();
    script->filename = filename;
    scriptfile_preparse(*script, source);
    return script;
}

}  // namespace

void scriptfile_preparse(scriptfile& script, std::string_view source) {
    script.text.clear();
    script.line_starts = {0};
    script.position = script.last_token = 0;
    Tokenizer(script, source).run();
    script.text.append(2, '\0');  // one closes the last token, the other is the script's end
}

Script scriptfile_fromfile(std::string_view name) {
    const std::optional<Bytes> source = read_resource(name);
    return source ? make_script(name, text_of(*source)) : nullptr;
}

Script scriptfile_fromstring(const char* text) {
    return text ? make_script("", text) : nullptr;
}

void scriptfile_close(Script& script) {
    script.reset();
}

int scriptfile_getlinum(const scriptfile& script, size_t position) {
    // A line's start is noted before the zero that closes the previous line's last token, hence "below".
    const auto& starts = script.line_starts;
    const auto starts_below = std::lower_bound(starts.begin(), starts.end(), position) - starts.begin();
    return std::max(static_cast<int>(starts_below), 1);
}
