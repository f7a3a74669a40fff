// The statements that definitions.cpp hands on, each named after its keyword. docs/definitions.md has their arguments.
#pragma once

#include "editor/definitions/statement.h"

namespace definitions {

// texture_statements.cpp
void read_definetexture(const Statement& statement);
void read_defineskybox(const Statement& statement);
void read_definetint(const Statement& statement);
void read_texture(const Statement& statement);
void read_skybox(const Statement& statement);
void read_tint(const Statement& statement);
void read_undeftexture(const Statement& statement);
void read_undeftexturerange(const Statement& statement);

// model_statements.cpp
void read_definemodel(const Statement& statement);
void read_definemodelframe(const Statement& statement);
void read_definemodelanim(const Statement& statement);
void read_definemodelskin(const Statement& statement);
void read_selectmodelskin(const Statement& statement);
void read_model(const Statement& statement);
void read_undefmodel(const Statement& statement);
void read_undefmodelrange(const Statement& statement);
void read_undefmodelof(const Statement& statement);

// voxel_statements.cpp
void read_definevoxel(const Statement& statement);
void read_definevoxeltiles(const Statement& statement);
void read_voxel(const Statement& statement);

// The argument of an "undef" statement. None, with a message, when it is unreadable or out of range.
std::optional<int32_t> tile_to_undefine(const Statement& statement);
std::optional<TileRange> range_to_undefine(const Statement& statement);

}  // namespace definitions
