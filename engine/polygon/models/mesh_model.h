// Animated triangle meshes. MD2 and MD3 files are both read into the one form here, with every index checked.
//
// A mesh faces along x, with y to its left and z up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/polygon/models/model_head.h"
#include "engine/polygon/models/models.h"
#include "engine/polygon/textures/replacements.h"
#include "engine/polygon/textures/texture_manager.h"
#include "engine/world/records.h"

using MeshVertex = std::array<int16_t, kAxes>;

// A pose. In it a vertex lies at vertex * scale + translation.
struct MeshFrame {
    std::string name;
    std::array<float, kAxes> scale = {}, translation = {};
};

struct MeshCorner {
    uint32_t vertex;
    float u, v;  // 0 to 1 across the skin's picture
};

// A part with a skin of its own.
struct MeshSurface {
    size_t vertex_count = 0;
    std::vector<MeshVertex> vertices;  // all of the first frame, then all of the second, and so on
    std::vector<MeshCorner> corners;   // three for each triangle
};

struct modelanim {
    int32_t start_frame, end_frame;
    int32_t speed;  // 16.16 frames a millisecond
    int32_t flags;
};

struct modelskin {
    std::string filename;
    int32_t palnum = 0, skinnum = 0, surface = 0;
    std::array<PTMHead*, kTintEffects + 1> textures = {};  // by tint effects; null until first drawn
};

// Where a mesh is between two of its frames.
struct MeshPose {
    int32_t frame = 0, next_frame = 0;
    float interpolation = 0;  // from 0 at `frame` toward 1 at `next_frame`

    bool operator==(const MeshPose&) const = default;
};

enum class MeshFormat { Md2, Md3 };

struct MeshModel {
    MeshFormat format = MeshFormat::Md2;
    modelhead head = {.unit = 0.01f};
    std::vector<MeshFrame> frames;
    std::vector<MeshSurface> surfaces;      // an MD2 has one
    std::vector<modelskin> built_in_skins;  // those that an MD2 names itself

    // In the order of their definitions.
    std::vector<modelanim> animations;
    std::vector<modelskin> skins;

    bool uses_alpha = false;  // the skin loaded last has see-through texels
};

// None for a damaged file or one of another format. An MD2's own skins are looked for in the folder of `filename`.
std::optional<MeshModel> read_md2(ByteSpan file, std::string_view filename);
std::optional<MeshModel> read_md3(ByteSpan file);

// The pose of a sprite at `mdtims`, when its tile is bound to `base_frame`. Keeps the sprite's animation clock.
MeshPose updateanimation(const MeshModel& model, int base_frame, spriteextrec& clock);

// The skin that suits a request best, or null.
modelskin* choose_skin(MeshModel& model, int skinnum, int palnum, int surface);

// That skin's texture, loaded if need be; null when there is none or it cannot be read.
const PTMHead* mdloadskin(MeshModel& model, int skinnum, int palnum, int surface);

// False when nothing was drawn and the tile's own art should show.
bool draw_mesh(MeshModel& model, const tilemodelbind& binding, const spriterec& copy, int method);
