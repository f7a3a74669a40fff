// Reading the command line.
#include "game/app/korargs.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/text.h"
#include "game/app/korgame.h"
#include "game/level/kormission.h"

std::string boardfilename = "subway0.map";
std::string localname;
bool goreflag = true;
bool singlemapmode, generalplay, coopmode, switchlevelsflag, dbgflag;
bool noenemiesflag, noguardflag, nostalkflag, nochaseflag, nostrollflag;

namespace {

constexpr int kUsageStatus = 255;
constexpr std::string_view kNameWord = "NETNAME";

struct OptionWord {
    std::string_view word;
    bool* flag = nullptr;  // none for a word that is accepted and sets nothing
    bool value = true;
};

constexpr OptionWord kOptionWords[] = {
    {"PRACTICE", &generalplay},
    {"NOGORE", &goreflag, false},
    {"NOENEMIES", &noenemiesflag},
    {"NOGUARD", &noguardflag},
    {"NOSTALK", &nostalkflag},
    {"NOCHASE", &nochaseflag},
    {"NOSTROLL", &nostrollflag},
    {"DEBUG", &dbgflag},
    {"COOP", &coopmode},
    {"SWITCHLEVELS", &switchlevelsflag},
    {kNameWord},
    {"NOVIDEOID"},
    {"DIGILOOPS"},
    {"NOBRIEFS"},
};

// False when the argument is no option word.
bool apply_option_word(std::string_view argument) {
    for (const OptionWord& option : kOptionWords) {
        if (!equals_ignoring_case(argument, option.word)) continue;
        if (option.flag) *option.flag = option.value;
        return true;
    }
    return false;
}

[[noreturn]] void refuse_map(const std::string& reason) {
    std::putchar('\n');  // kept out of the box
    show_fatal_message(kStartErrorTitle, reason);
    std::exit(kUsageStatus);
}

void choose_single_map(const std::string& name) {
    if (access(name.c_str(), F_OK) != 0) refuse_map(format_text("cant find %s", name.c_str()));
    if (name.size() >= kMapNameSize)
        refuse_map(format_text("The map's name %s is too long: it may have at most %zu characters.", name.c_str(),
                               kMapNameSize - 1));
    boardfilename = name;
    singlemapmode = true;
    if (name == "matrix.map" || name == "MATRIX.MAP") mission = kMatrixMission;
}

}  // namespace

void korargv(std::span<const char* const> arguments) {
    if (arguments.empty()) return;
    if (const std::string first = arguments.front(); first.find('.') != std::string::npos) choose_single_map(first);

    // The player's name is not stepped over, so it also counts when it is an option word.
    bool recognised = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        recognised |= apply_option_word(arguments[i]);
        if (i > 0 && equals_ignoring_case(arguments[i - 1], kNameWord))
            localname = upper_case(arguments[i]).substr(0, kMaxPlayerNameLength);
    }
    if (!recognised && !singlemapmode) {
        // Every word was passed over, so each is named: the usage alone would leave a typing slip to be guessed.
        for (const char* word : arguments) std::printf("\nUnknown option \"%s\".", word);
        usage();
        std::exit(kUsageStatus);
    }
}

void usage() {
    std::puts("\nkorvax [option1] [option2] .... [optionN]");
    std::puts("options:    practice");
    std::puts("            nogore");
    std::puts("            nobriefs");
    std::puts("            netname [NAME]");
    std::puts("            noenemies");
}
