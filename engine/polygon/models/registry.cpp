// Owns every model, those of the registry and those of the voxel slots, and the tables that bind tiles to them.
#include "engine/polygon/models/registry.h"

#include <algorithm>
#include <memory>
#include <new>
#include <variant>

#include "engine/art/voxels.h"
#include "engine/base/fixed_point.h"
#include "engine/polygon/models/mesh_model.h"
#include "engine/polygon/models/voxel_model.h"
#include "engine/polygon/polyrend.h"
#include "engine/resource/resource_file.h"

// Keeps models in a list whose positions are their ids, and lets tiles refer to them by id instead
// of by pointer. `md_loadmodel` issues an id, the other `md_` functions attach frames, skins and
// animations to it, and `mddraw` follows a tile's binding back to the model. Each lookup goes
// through `model_of`, so an id that is negative, too large or undefined yields null. Voxel slots
// are a separate table that shares only the loader and the clean-up.
uint8_t mdinited;
std::array<tilemodelbind, kMaxTiles> tile2model;
std::array<std::array<hudplacement, kMaxTiles>, 2> hudmem;

namespace {

constexpr int kHudDefined = kFullTurn;  // marks an angle as set without changing its direction

using Model = std::variant<MeshModel, voxmodel>;

// Entries are reset, not erased, since erasing one would shift the ids of all later models. The
// pointers also keep a model at its address while the list grows.
std::vector<std::unique_ptr<Model>> models;                   // by id; null once undefined
std::array<std::unique_ptr<voxmodel>, kMaxVoxels> voxmodels;  // by voxel slot

// Still true for an undefined model. With three models loaded and id 1 undefined, `was_issued(1)`
// holds while `model_of(1)` is null.
bool was_issued(int modelid) {
    return modelid >= 0 && modelid < std::ssize(models);
}

Model* model_of(int modelid) {
    return was_issued(modelid) ? models[modelid].get() : nullptr;
}

// Null for a voxel model too.
MeshModel* mesh_of(int modelid) {
    // `std::get_if` gives null for a null pointer, so a missing model needs no test of its own.
    return std::get_if<MeshModel>(model_of(modelid));
}

std::optional<Model> mdload(const std::string& filename) {
    if (std::optional<voxmodel> voxels = voxload(filename)) return std::move(*voxels);
    // An unreadable file is treated as an empty one, which has no identifier for either parser to
    // match.
    const Bytes file = read_resource(filename).value_or(Bytes{});
    if (std::optional<MeshModel> mesh = read_md2(file, filename)) return std::move(*mesh);
    if (std::optional<MeshModel> mesh = read_md3(file)) return std::move(*mesh);
    return std::nullopt;
}

std::optional<int32_t> frame_named(const MeshModel& mesh, std::optional<std::string_view> name) {
    for (int32_t frame = 0; frame < std::ssize(mesh.frames); ++frame) {
        // A missing name equals no frame, not even one with an empty name. Of frames that share a
        // name, the first wins.
        if (mesh.frames[frame].name == name) return frame;
    }
    return std::nullopt;
}

template <class Visit>
void for_each_skin_record(Visit visit) {
    for (const std::unique_ptr<Model>& model : models) {
        const MeshModel* const mesh = std::get_if<MeshModel>(model.get());
        if (!mesh) continue;
        for (const auto* skins : {&mesh->built_in_skins, &mesh->skins}) {
            for (const modelskin& skin : *skins) {
                for (PTMHead* record : skin.textures) {
                    // A texture slot stays null until its skin is loaded, so skins not yet drawn
                    // are passed over.
                    if (record) visit(*record);
                }
            }
        }
    }
}

}  // namespace

// ---- Start and end

void mdinit() {
    // `freeallmodels` leaves the screen placements alone, so they are reset here.
    for (auto& placements : hudmem) placements.fill({});
    freeallmodels();
    mdinited = 1;
}

void freeallmodels() {
    models.clear();
    // Ids start again at 0 once the list is empty, so an old binding would otherwise reach
    // whichever model is loaded next.
    tile2model.fill({});
    for (std::unique_ptr<voxmodel>& model : voxmodels) model.reset();
}

// ---- Defining

int md_loadmodel(const std::string& filename) try {
    // Initialising must come before the load, because `mdinit` empties the list that the new model
    // joins.
    if (!mdinited) mdinit();
    std::optional<Model> model = mdload(filename);
    if (!model) return kNoSuchModel;
    models.push_back(std::make_unique<Model>(std::move(*model)));
    return static_cast<int>(models.size()) - 1;
} catch (const std::bad_alloc&) {
    // Running out of memory looks to the caller like a file that is no model. No id has been
    // issued then.
    return kNoSuchModel;
}

int md_setmisc(int modelid, int shade_offset, float scale, float zadd) {
    Model* const model = model_of(modelid);
    if (!model) return kNoSuchModel;
    modelhead& head = std::visit([](auto& kind) -> modelhead& { return kind.head; }, *model);
    // `unit` belongs to the kind of model and is carried over while the rest is replaced.
    head = {shade_offset, head.unit, scale, zadd};
    return 0;
}

int md_defineframe(int modelid, std::optional<std::string_view> frame_name, int tile, int skinnum) {
    if (!model_of(modelid)) return kNoSuchModel;
    if (!is_valid_tile(tile)) return kNoSuchTile;
    const MeshModel* const mesh = mesh_of(modelid);
    // A voxel model has no named frames: it accepts whatever name is given, or none, and is bound
    // with frame 0 and skin 0.
    const std::optional<int32_t> frame = mesh ? frame_named(*mesh, frame_name) : 0;
    if (!frame) return kNoSuchFrame;
    tile2model[tile] = {modelid, mesh ? skinnum : 0, *frame};
    return 0;
}

int md_definehud(int modelid, int tile, int flags, float xadd, float yadd, float zadd, float angadd) {
    // The id is only checked, as the placement is stored by tile. An id that was issued and since
    // undefined still passes.
    if (!was_issued(modelid)) return kNoSuchModel;
    if (!is_valid_tile(tile)) return kNoSuchTile;
    // An angle of 0 becomes a full turn, which points the same way but is no longer 0, the value
    // of an undefined placement.
    const auto angle = static_cast<int16_t>(to_int32(angadd) | kHudDefined);
    hudmem[flags & kHudFlipped ? 1 : 0][tile] = {xadd, yadd, zadd, angle, static_cast<int16_t>(flags)};
    return 0;
}

int md_defineanimation(int modelid, std::string_view start_frame, std::string_view end_frame, int32_t speed,
                       int flags) try {
    if (!model_of(modelid)) return kNoSuchModel;
    MeshModel* const mesh = mesh_of(modelid);
    // A voxel model reports success and ignores the animation, so its frame names are not looked
    // at.
    if (!mesh) return 0;

    const std::optional<int32_t> start = frame_named(*mesh, start_frame), end = frame_named(*mesh, end_frame);
    if (!start) return kNoSuchStartFrame;
    if (!end) return kNoSuchEndFrame;
    mesh->animations.push_back({*start, *end, speed, flags});
    return 0;
} catch (const std::bad_alloc&) {
    return kNoMemoryToDefine;
}

int md_defineskin(int modelid, std::optional<std::string_view> filename, int palnum, int skinnum, int surface) try {
    if (!model_of(modelid)) return kNoSuchModel;
    if (!filename) return kNoSkinFile;
    if (!is_valid_palette(palnum)) return kNoSuchPalette;
    MeshModel* const mesh = mesh_of(modelid);
    if (!mesh) return 0;

    // An MD2 has one surface, so the number given is dropped. Defining the same palette and skin
    // for surfaces 3 and 5 of an MD2 leaves one record, for surface 0, with the second file.
    modelskin defined = {std::string(*filename), palnum, skinnum, mesh->format == MeshFormat::Md2 ? 0 : surface};
    // A repeated definition takes over the earlier record in its place, which keeps the order of
    // the list. Its texture pointers start out null again, so the new file gets loaded.
    const auto earlier = std::ranges::find_if(mesh->skins, [&](const modelskin& skin) {
        return skin.palnum == palnum && skin.skinnum == skinnum && skin.surface == defined.surface;
    });
    (earlier == mesh->skins.end() ? mesh->skins.emplace_back() : *earlier) = std::move(defined);
    return 0;
} catch (const std::bad_alloc&) {
    return kNoMemoryToDefine;
}

int md_tilehasmodel(int tile) {
    return is_valid_tile(tile) ? tile2model[tile].modelid : kNoSuchModel;
}

int md_undefinetile(int tile) {
    if (!is_valid_tile(tile)) return -1;
    tile2model[tile].modelid = kNoSuchModel;
    return 0;
}

int md_undefinemodel(int modelid) {
    // Before initialising there is nothing to undefine, and any id counts as success.
    if (!mdinited) return 0;
    if (!was_issued(modelid)) return -1;
    // Tiles are unbound first, so that none keeps the id of an emptied entry.
    for (tilemodelbind& binding : tile2model) {
        if (binding.modelid == modelid) binding.modelid = kNoSuchModel;
    }
    // This needs the model's own record, so it has to precede the reset. A second call for the
    // same id finds null here and does nothing.
    if (voxmodel* const voxels = std::get_if<voxmodel>(model_of(modelid))) delete_gl_objects(*voxels);
    models[modelid].reset();
    return 0;
}

// ---- Voxel slots

void replace_voxel_model(int slot, const std::string& filename) {
    // The old model is given up before the new file is tried, so a failed load leaves the slot
    // empty. `slot` must be in range, as it is not checked here.
    if (voxmodels[slot]) delete_gl_objects(*voxmodels[slot]);
    std::optional<voxmodel> model = voxload(filename);
    voxmodels[slot] = model ? std::make_unique<voxmodel>(std::move(*model)) : nullptr;
}

voxmodel* voxel_model(int slot) {
    return slot >= 0 && slot < kMaxVoxels ? voxmodels[slot].get() : nullptr;
}

// ---- Drawing

bool mddraw(const spriterec& copy, int method) {
    const tilemodelbind& binding = tile2model[copy.picnum];
    // An unbound tile has no mesh and no voxel model, so the result is false.
    if (MeshModel* const mesh = mesh_of(binding.modelid)) return draw_mesh(*mesh, binding, copy, method);
    voxmodel* const voxels = std::get_if<voxmodel>(model_of(binding.modelid));
    return voxels && voxdraw(*voxels, copy, method);
}

void clearskins() {
    for_each_skin_record(delete_gl_texture);
    for (const std::unique_ptr<Model>& model : models) {
        // The models themselves stay defined, along with their bindings; only what they hold in
        // OpenGL goes.
        if (voxmodel* const voxels = std::get_if<voxmodel>(model.get())) delete_gl_objects(*voxels);
    }
    for (const std::unique_ptr<voxmodel>& voxels : voxmodels) {
        if (voxels) delete_gl_objects(*voxels);
    }
}

void for_each_skin_texture(void (*visit)(const PTMHead& record)) {
    for_each_skin_record(visit);
}

void preload_model_skins(int picnum, int palnum) {
    // `md_tilehasmodel` also checks the tile number, so one out of range ends in a null mesh.
    MeshModel* const mesh = mesh_of(md_tilehasmodel(picnum));
    if (!mesh) return;
    // Skin 0 is asked for whatever skin the tile is bound to. The returned texture is ignored.
    for (int surface = 0; surface < std::ssize(mesh->surfaces); ++surface) mdloadskin(*mesh, 0, palnum, surface);
}
