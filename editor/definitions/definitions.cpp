// The statement loop, and the statements that concern the file itself.
#include "editor/definitions/definitions.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "editor/definitions/statements.h"
#include "engine/art/tiles.h"
#include "engine/base/log.h"
#include "engine/resource/search_path.h"

namespace definitions {
namespace {

constexpr size_t kDeepestInclude = 64;
constexpr int kTileRangeSetupArguments = 6;

// The file that a name opens, told apart as the resource files tell them: a loose file by where it lies, since case
// matters there, and a member of an archive or a group file by its name, whose case and slashes they ignore.
struct OpenedFile {
    bool packed = false;
    std::string name;

    bool operator==(const OpenedFile&) const = default;
};

OpenedFile opened_by(const std::string& filename) {
    if (const std::optional<std::string> loose = findfrompath(filename)) {
        std::error_code error;
        const std::filesystem::path place = std::filesystem::weakly_canonical(*loose, error);
        return {false, error ? std::filesystem::path(*loose).lexically_normal().string() : place.string()};
    }
    std::string packed_name = filename;
    std::ranges::replace(packed_name, '\\', '/');  // an archive takes either slash
    return {true, lower_case(std::filesystem::path(without_leading(packed_name, "/")).lexically_normal().string())};
}

std::vector<OpenedFile> open_files;  // those being parsed, the outermost first

void defsparser(scriptfile& script);

// False when the file cannot be opened, or would include itself. The depth ends a round through several files.
bool parse_file(const std::string& filename) {
    if (open_files.size() > kDeepestInclude) return false;
    OpenedFile file = opened_by(filename);
    if (std::ranges::count(open_files, file) > 0) return false;
    const Script script = scriptfile_fromfile(filename);
    if (!script) return false;

    open_files.push_back(std::move(file));
    defsparser(*script);
    open_files.pop_back();
    return true;
}

void read_include(const Statement& statement) {
    std::string filename;
    if (statement.text(filename) && !parse_file(filename)) statement.report("Warning: Failed including " + filename);
}

void read_define(const Statement& statement) {
    std::string name;
    int32_t value = 0;
    if (statement.text(name) && statement.symbol(value) && !scriptfile_addsymbolvalue(name, value))
        statement.report(format_text("Warning: Symbol %s was NOT redefined to %d", name.c_str(), value));
}

void read_echo(const Statement& statement) {
    std::string message;
    if (statement.text(message)) wrenkprintf("%s\n", message.c_str());
}

// These two are accepted, so that files which have them load quietly, but do nothing.
void skip_tilefromtexture(const Statement& statement) {
    int32_t tile = 0;
    if (statement.symbol(tile)) statement.skip_block();
}

void skip_setuptilerange(const Statement& statement) {
    int32_t ignored = 0;
    for (int i = 0; i < kTileRangeSetupArguments; ++i) {
        if (!statement.symbol(ignored)) return;
    }
}

constexpr Keyword<void (*)(const Statement&)> basetokens[] = {
    {"include", read_include},
    {"#include", read_include},
    {"define", read_define},
    {"#define", read_define},
    {"echo", read_echo},
    {"definetexture", read_definetexture},
    {"defineskybox", read_defineskybox},
    {"definetint", read_definetint},
    {"definemodel", read_definemodel},
    {"definemodelframe", read_definemodelframe},
    {"definemodelanim", read_definemodelanim},
    {"definemodelskin", read_definemodelskin},
    {"selectmodelskin", read_selectmodelskin},
    {"definevoxel", read_definevoxel},
    {"definevoxeltiles", read_definevoxeltiles},
    {"model", read_model},
    {"voxel", read_voxel},
    {"skybox", read_skybox},
    {"tint", read_tint},
    {"texture", read_texture},
    {"tile", read_texture},
    {"undefmodel", read_undefmodel},
    {"undefmodelrange", read_undefmodelrange},
    {"undefmodelof", read_undefmodelof},
    {"undeftexture", read_undeftexture},
    {"undeftexturerange", read_undeftexturerange},
    {"tilefromtexture", skip_tilefromtexture},
    {"setuptilerange", skip_setuptilerange},
};

void defsparser(scriptfile& script) {
    while (!scriptfile_eof(script)) {
        const auto read = getatoken(script, basetokens);
        const Statement statement(script);
        if (read) {
            (*read)(statement);
        } else {
            wrenkprintf("Error on line %s.\n", statement.place().c_str());
        }
    }
}

}  // namespace

std::optional<int32_t> tile_to_undefine(const Statement& statement) {
    int32_t tile = 0;
    if (!statement.symbol(tile)) return std::nullopt;
    if (is_valid_tile(tile)) return tile;
    statement.report("Error: invalid tile number");
    return std::nullopt;
}

std::optional<TileRange> range_to_undefine(const Statement& statement) {
    TileRange range;
    if (!statement.symbol(range.first) || !statement.symbol(range.last)) return std::nullopt;
    range = statement.in_order(range);
    if (range.is_valid()) return range;
    statement.report("Error: invalid tile range");
    return std::nullopt;
}

}  // namespace definitions

int loaddefinitionsfile(const std::string& filename) {
    if (!definitions::parse_file(filename)) return -1;
    scriptfile_clearsymbols();
    return 0;
}
