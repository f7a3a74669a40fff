// MD2 and MD3 files. Whatever is accepted must hold all that the drawing takes for granted.
#include "engine/polygon/models/mesh_model.h"

#include <cstdlib>

#include "fuzz/support/fuzz_target.h"
#include "tests/support/model_files.h"

std::vector<Bytes> fuzz_seeds() {
    return {md2_file(sliding_panel(3), {"skin.png"}), md3_file({sliding_panel(2), sliding_panel(2)})};
}

void fuzz_one(ByteSpan input) {
    for (const std::optional<MeshModel>& model : {read_md2(input, "folder/a.md2"), read_md3(input)}) {
        if (!model) continue;
        for (const MeshSurface& surface : model->surfaces) {
            if (surface.vertices.size() < surface.vertex_count * model->frames.size()) std::abort();
            for (const MeshCorner& corner : surface.corners) {
                if (corner.vertex >= surface.vertex_count) std::abort();
            }
        }
    }
}
