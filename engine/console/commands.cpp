// The registry of commands, the splitting of a line into words, and dispatch.
#include "engine/console/commands.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/console/console.h"
#include "engine/console/state.h"

using console::osdsymbol;
using console::symbols;

// Kept sorted by name, ignoring case, because the binary search in first_symbol_after relies on
// that order. Add entries through addnewsymbol only.
std::vector<osdsymbol> console::symbols;

namespace {

constexpr size_t kMaxArguments = 512;

// ---- The registry ----

std::vector<osdsymbol>::iterator first_symbol_after(std::string_view name) {
    // Names equal to the given one count as before it, so the result lies past them. An empty name
    // gives the start of the registry.
    return std::partition_point(symbols.begin(), symbols.end(), [name](const osdsymbol& symbol) {
        return compare_ignoring_case(symbol.name, name) <= 0;
    });
}

void addnewsymbol(const osdsymbol& symbol) {
    // Inserting shifts later entries and may reallocate, so pointers obtained earlier from
    // findsymbol or findexactsymbol must not be used afterwards.
    symbols.insert(first_symbol_after(symbol.name), symbol);
}

bool is_name_character(char character) {
    return is_digit(character) || character == '_' || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
}

// Why the command cannot be registered; empty when it can.
std::string refusal(const char* name, CommandHandler handler) {
    if (!console::osdinited) return "OSD not initialised";
    // The null test has to come before the string_view is built, since that reads the characters.
    if (!name) return "may not register a function with a null name";
    const std::string_view characters = name;
    if (characters.empty()) return "may not register a function with no name";
    if (is_digit(characters[0]))
        return format_text("first character of function name \"%s\" must not be a numeral", name);
    if (!std::all_of(characters.begin(), characters.end(), is_name_character))
        return format_text("illegal character in function name \"%s\"", name);
    if (!handler) return "may not register a null function";
    const osdsymbol* existing = console::findexactsymbol(name);
    // The same name with the same handler is no refusal, so registering a command twice is
    // harmless.
    if (existing && existing->handler != handler) return format_text("\"%s\" is already defined", name);
    return {};
}

// ---- Splitting a line ----

// The next character, or 0 at the end.
char take(std::string_view& text) {
    if (text.empty()) return '\0';
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

// From behind the opening quote up to and including the closing one, which may be missing.
std::string take_quoted(std::string_view& text) {
    std::string word;
    while (!text.empty()) {
        char character = take(text);
        if (character == '"') break;
        if (character == '\\') {
            if (text.empty()) break;
            // A backslash makes the next character literal, so \" puts a quote into the word
            // without ending it; only n and r turn into control characters.
            character = take(text);
            if (character == 'n') character = '\n';
            if (character == 'r') character = '\r';
        }
        word += character;
    }
    return word;
}

struct Token {
    // An empty pair of quotes gives an empty word, which still counts as an argument.
    std::optional<std::string> word;  // none when only spaces came before the command's end
    bool ends_command = false;
};

// Takes one word and the single character behind it. From `a ;b` the first call yields "a" and
// eats the space; the second finds no word, eats the semicolon and ends the command, leaving `b`.
Token strtoken(std::string_view& text) {
    while (text.starts_with(' ')) take(text);
    Token token;
    if (text.starts_with('"')) {
        take(text);
        token.word = take_quoted(text);
    } else if (const std::string_view word = text.substr(0, text.find_first_of(" ;")); !word.empty()) {
        token.word = word;
        text.remove_prefix(word.size());
    }
    // Whatever follows a closing quote serves as the separator, and is lost.
    token.ends_command = take(text) == ';' || text.empty();
    return token;
}

// The name and arguments of the next command; empty for an empty one.
std::vector<std::string> take_command(std::string_view& text) {
    std::vector<std::string> words;
    for (bool ended = false; !ended;) {
        const Token token = strtoken(text);
        // The name comes on top of the limit, so up to 513 words are kept. Further ones are still
        // read and dropped, so that the next command starts at the right place.
        if (token.word && words.size() <= kMaxArguments) words.push_back(*token.word);
        ended = token.ends_command;
    }
    return words;
}

}  // namespace

const osdsymbol* console::findexactsymbol(std::string_view name) {
    const osdsymbol* symbol = findsymbol(name);
    // A name sorts ahead of longer names that begin with it, so if an exact match exists it is the
    // first prefix match, and comparing lengths settles it.
    return symbol && symbol->name.size() == name.size() ? symbol : nullptr;
}

// Passing the name of the last match as `after_name` yields the next one, which lets a caller step
// through all completions of a prefix.
const osdsymbol* console::findsymbol(std::string_view prefix, std::string_view after_name) {
    const auto found = std::find_if(first_symbol_after(after_name), symbols.end(), [prefix](const osdsymbol& symbol) {
        return starts_with_ignoring_case(symbol.name, prefix);
    });
    return found == symbols.end() ? nullptr : &*found;
}

int OSD_RegisterFunction(const char* name, const char* help, CommandHandler handler) {
    if (const std::string reason = refusal(name, handler); !reason.empty()) {
        wrenkprintf("OSD_RegisterFunction(): %s\n", reason.c_str());
        return -1;
    }
    // A repeated registration keeps the first help text and still reports success.
    if (!console::findexactsymbol(name))
        addnewsymbol({name, help ? help : "(no description for this function)", handler});
    return 0;
}

// Runs the commands of a line in order. An unknown name stops the rest, but the commands before it
// have already run.
int OSD_Dispatch(std::string_view line) {
    for (std::string_view rest = line; !rest.empty();) {
        const std::vector<std::string> words = take_command(rest);
        if (words.empty()) continue;
        const osdsymbol* found = console::findexactsymbol(words[0]);
        if (!found) {
            OSD_Printf("Error: \"%s\" is not defined\n", words[0].c_str());
            return -1;
        }
        const osdsymbol symbol = *found;  // the handler may register commands, which moves the registry
        // The arguments are a view into `words`, which lasts only for this round of the loop. Each
        // handler gets the whole line, not just its own command.
        const osdcmdparms command{words[0], std::span(words).subspan(1), line};
        if (symbol.handler(command) == CommandResult::ShowHelp) OSD_Printf("%s\n", symbol.help.c_str());
    }
    return 0;
}

int OSD_DispatchQueued() {
    int result = 0;
    // A line that fails does not stop the later ones, and the result is that of the last line
    // alone.
    for (const std::string& line : console::take_pending_lines()) result = OSD_Dispatch(line);
    return result;
}
