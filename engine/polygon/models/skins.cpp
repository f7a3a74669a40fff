// Chooses among a mesh's skins, and loads their textures.
#include "engine/base/log.h"
#include "engine/polygon/models/mesh_model.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/filtering.h"
#include "engine/polygon/textures/texture_loading.h"

namespace {

constexpr int kAnySurface = INT32_MIN;

struct SkinChoice {
    int palnum, skinnum, surface;

    bool suits(const modelskin& skin) const {
        return skin.palnum == palnum && skin.skinnum == skinnum && (surface == kAnySurface || skin.surface == surface);
    }
};

bool load_skin_file(const std::string& filename, int effects, PTMHead& record) {
    // Loaded as clamped, so that any padding is blank.
    const TextureLoad result = PTM_LoadTextureFile(filename, record, kTextureClamped, effects);
    if (result != TextureLoad::Done && polyrendtexverbosity >= kLogTextureErrors)
        wrenkprintf("MDSprite: %s %s\n", filename.c_str(), PTM_GetLoadTextureFileErrorString(result));
    return result == TextureLoad::Done;
}

}  // namespace

modelskin* choose_skin(MeshModel& model, int skinnum, int palnum, int surface) {
    if (model.format == MeshFormat::Md2) surface = 0;

    // From the best to the last resort.
    const SkinChoice choices[] = {
        {palnum, skinnum, surface}, {0, skinnum, surface},    {palnum, 0, surface}, {0, 0, surface},
        {0, skinnum, kAnySurface},  {palnum, 0, kAnySurface}, {0, 0, kAnySurface},
    };
    for (const SkinChoice& choice : choices) {
        for (modelskin& skin : model.skins) {
            if (choice.suits(skin)) return &skin;
        }
    }

    if (model.built_in_skins.empty()) return nullptr;
    return &model.built_in_skins[static_cast<size_t>(skinnum) < model.built_in_skins.size() ? skinnum : 0];
}

const PTMHead* mdloadskin(MeshModel& model, int skinnum, int palnum, int surface) {
    if (!is_valid_palette(palnum)) return nullptr;
    modelskin* const skin = choose_skin(model, skinnum, palnum, surface);
    if (!skin || skin->filename.empty()) return nullptr;

    const int effects = hictinting[palnum].f;
    PTMHead*& record = skin->textures[effects];
    if (record && record->name) return record;

    // Skins of one file share a record, but never with a tile's replacement, which may be padded and wrapped otherwise.
    PTMIdent ident = {.effects = effects};
    ident.set_filename(skin->filename);
    record = &PTM_GetHead(ident);
    if (!record->name && !load_skin_file(skin->filename, effects, *record)) return nullptr;

    model.uses_alpha = record->has_alpha();
    apply_texture_parameters(*record, false);
    return record;
}
