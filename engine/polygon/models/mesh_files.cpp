// Reads MD2 and MD3 files. Both are a header of counts and offsets, and arrays that may lie in any order behind it.
#include "engine/polygon/models/mesh_model.h"

namespace {

constexpr size_t kFrameNameWidth = 16;
constexpr size_t kPathWidth = 64;
constexpr int kTriangleCorners = 3;

// Hands out the arrays of a file. A bad one comes back empty and spoils the whole file, so a parser may test once.
class ArraySource {
public:
    explicit ArraySource(ByteSpan file) : file_(file), allowance_(std::ssize(file)) {}

    bool ok() const { return ok_; }

    ByteReader bytes(int64_t offset, int64_t count, int64_t item_size) {
        if (count == 0) return ByteReader({});  // exporters leave anything in an unused offset
        ok_ = ok_ && count > 0 && count <= allowance_ / item_size;
        ok_ = ok_ && offset >= 0 && offset + count * item_size <= std::ssize(file_);
        if (!ok_) return ByteReader({});
        allowance_ -= count * item_size;
        return ByteReader(file_.subspan(offset, count * item_size));
    }

    // For items that are as large in the file as in memory.
    template <class Item>
    std::vector<Item> items(int64_t offset, int64_t count) {
        ByteReader reader = bytes(offset, count, sizeof(Item));
        std::vector<Item> result(reader.remaining() / sizeof(Item));
        reader(result);
        return result;
    }

private:
    ByteSpan file_;
    int64_t allowance_;  // bytes; the arrays must also fit side by side, or a small file could ask for any amount
    bool ok_ = true;
};

// Reads the identifier and the version number that open both formats.
bool opens_with(ByteReader& reader, std::string_view identifier, int32_t version) {
    return text_of(reader.take(identifier.size())) == identifier && reader.read<int32_t>() == version;
}

// ---- MD2

constexpr int32_t kMd2Version = 8;
constexpr int64_t kMd2FrameHeaderSize = 40;
constexpr int64_t kMd2VertexSize = 4;

struct Md2Header {
    int32_t skin_width, skin_height;
    int32_t frame_size;  // bytes
    int32_t skin_count, vertex_count, texel_count, triangle_count, frame_count;
    int32_t skins_at, texels_at, triangles_at, frames_at;
};

void fields(auto& io, Md2Header& header) {
    io(header.skin_width, header.skin_height, header.frame_size);
    io(header.skin_count, header.vertex_count, header.texel_count, header.triangle_count);
    io.pad(4);  // a count of strip and fan commands, which repeat the triangles
    io(header.frame_count, header.skins_at, header.texels_at, header.triangles_at, header.frames_at);
    io.pad(8);  // where the commands lie, and the file's end
}

using Md2Texel = std::array<int16_t, 2>;  // a place on the skin

struct Md2Triangle {
    std::array<uint16_t, kTriangleCorners> vertices, texels;
};

void fields(auto& io, Md2Triangle& triangle) {
    io(triangle.vertices, triangle.texels);
}

void read_md2_frame(ByteReader reader, MeshFrame& frame, MeshSurface& surface) {
    reader(frame.scale, frame.translation);
    frame.name = reader.text(kFrameNameWidth);
    for (size_t i = 0; i < surface.vertex_count; ++i) {
        const auto packed = reader.read<std::array<uint8_t, kMd2VertexSize>>();  // the last byte is a normal
        surface.vertices.push_back({packed[kAxisX], packed[kAxisY], packed[kAxisZ]});
    }
}

bool read_md2_triangles(ArraySource& arrays, const Md2Header& header, MeshSurface& surface) {
    const auto texels = arrays.items<Md2Texel>(header.texels_at, header.texel_count);
    const auto width = static_cast<float>(std::max(header.skin_width, 1));
    const auto height = static_cast<float>(std::max(header.skin_height, 1));
    for (const Md2Triangle& triangle : arrays.items<Md2Triangle>(header.triangles_at, header.triangle_count)) {
        for (int corner = 0; corner < kTriangleCorners; ++corner) {
            const uint16_t vertex = triangle.vertices[corner], texel = triangle.texels[corner];
            if (vertex >= surface.vertex_count || texel >= texels.size()) return false;
            const auto [u, v] = texels[texel];
            surface.corners.push_back({vertex, static_cast<float>(u) / width, static_cast<float>(v) / height});
        }
    }
    return true;
}

// ---- MD3

constexpr int32_t kMd3Version = 15;
constexpr int64_t kMd3FrameSize = 56;
constexpr int64_t kMd3TagSize = 112;
constexpr int64_t kMd3SurfaceHeaderSize = 108;
constexpr int64_t kMd3ShaderSize = 68;
constexpr float kMd3VertexUnit = 1.0f / 64;

struct Md3Header {
    int32_t frame_count, tag_count, surface_count, skin_count;
    int32_t frames_at, tags_at, surfaces_at;
};

void fields(auto& io, Md3Header& header) {
    io.pad(kPathWidth + 4);  // a name and flags
    io(header.frame_count, header.tag_count, header.surface_count, header.skin_count);
    io(header.frames_at, header.tags_at, header.surfaces_at);
    io.pad(4);  // the file's end
}

struct Md3SurfaceHeader {
    int32_t frame_count, shader_count, vertex_count, triangle_count;
    int32_t triangles_at, shaders_at, places_at, vertices_at, next_surface_at;  // from this header's start
};

void fields(auto& io, Md3SurfaceHeader& header) {
    io.pad(4 + kPathWidth + 4);  // an identifier, a name and flags
    io(header.frame_count, header.shader_count, header.vertex_count, header.triangle_count);
    io(header.triangles_at, header.shaders_at, header.places_at, header.vertices_at, header.next_surface_at);
}

using Md3Triangle = std::array<uint32_t, kTriangleCorners>;
using Md3Place = std::array<float, 2>;     // of a vertex on the skin
using Md3Vertex = std::array<int16_t, 4>;  // x, y, z and a normal

std::vector<MeshFrame> read_md3_frames(ArraySource& arrays, const Md3Header& header) {
    std::vector<MeshFrame> frames;
    for (ByteReader reader = arrays.bytes(header.frames_at, header.frame_count, kMd3FrameSize); reader.remaining();) {
        reader.pad(kMd3FrameSize - kFrameNameWidth);  // its bounds
        frames.push_back({reader.text(kFrameNameWidth), {kMd3VertexUnit, kMd3VertexUnit, kMd3VertexUnit}});
    }
    return frames;
}

std::optional<MeshSurface> read_md3_surface(ArraySource& arrays, int64_t start, const Md3SurfaceHeader& header) {
    arrays.bytes(start + header.shaders_at, header.shader_count, kMd3ShaderSize);  // only checked: skins are defined
    const auto places = arrays.items<Md3Place>(start + header.places_at, header.vertex_count);
    const int64_t all_vertices = int64_t{header.frame_count} * header.vertex_count;

    MeshSurface surface;
    surface.vertex_count = places.size();
    for (const Md3Vertex& vertex : arrays.items<Md3Vertex>(start + header.vertices_at, all_vertices))
        surface.vertices.push_back({vertex[kAxisX], vertex[kAxisY], vertex[kAxisZ]});
    for (const Md3Triangle& triangle : arrays.items<Md3Triangle>(start + header.triangles_at, header.triangle_count)) {
        for (const uint32_t vertex : triangle) {
            if (vertex >= places.size()) return std::nullopt;
            surface.corners.push_back({vertex, places[vertex][0], places[vertex][1]});
        }
    }
    return surface;
}

}  // namespace

std::optional<MeshModel> read_md2(ByteSpan file, std::string_view filename) {
    ByteReader reader(file);
    if (!opens_with(reader, "IDP2", kMd2Version)) return std::nullopt;
    const auto header = reader.read<Md2Header>();
    if (!reader.ok() || header.vertex_count < 0) return std::nullopt;
    if (header.frame_size < kMd2FrameHeaderSize + kMd2VertexSize * header.vertex_count) return std::nullopt;

    MeshModel model;
    MeshSurface& surface = model.surfaces.emplace_back();
    surface.vertex_count = header.vertex_count;
    ArraySource arrays(file);
    if (!read_md2_triangles(arrays, header, surface)) return std::nullopt;

    for (ByteReader frames = arrays.bytes(header.frames_at, header.frame_count, header.frame_size); frames.remaining();)
        read_md2_frame(ByteReader(frames.take(header.frame_size)), model.frames.emplace_back(), surface);

    const std::string folder(filename.substr(0, filename.find_last_of("/\\") + 1));
    for (ByteReader names = arrays.bytes(header.skins_at, header.skin_count, kPathWidth); names.remaining();)
        model.built_in_skins.push_back({folder + names.text(kPathWidth)});

    if (!arrays.ok()) return std::nullopt;
    return model;
}

std::optional<MeshModel> read_md3(ByteSpan file) {
    ByteReader reader(file);
    if (!opens_with(reader, "IDP3", kMd3Version)) return std::nullopt;
    const auto header = reader.read<Md3Header>();
    if (!reader.ok() || header.surface_count < 0 || header.skin_count < 0) return std::nullopt;

    MeshModel model;
    model.format = MeshFormat::Md3;
    ArraySource arrays(file);
    model.frames = read_md3_frames(arrays, header);
    arrays.bytes(header.tags_at, header.tag_count, kMd3TagSize);  // only checked: nothing is attached to a model

    int64_t start = header.surfaces_at;
    for (int i = 0; i < header.surface_count && arrays.ok(); ++i) {
        const auto part = arrays.bytes(start, 1, kMd3SurfaceHeaderSize).read<Md3SurfaceHeader>();
        std::optional<MeshSurface> surface = read_md3_surface(arrays, start, part);
        if (!surface || part.frame_count < header.frame_count) return std::nullopt;
        model.surfaces.push_back(std::move(*surface));
        start += part.next_surface_at;
    }
    if (!arrays.ok()) return std::nullopt;
    return model;
}
