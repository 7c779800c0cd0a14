#include "Shared1/opengl/Surface.h"

#include "Shared1/lighting/LightingScheme.h"
#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/LightingModel.h"
#include "Shared1/opengl/ShaderSources.h"
#include "Shared1/vtk/gl/ShaderProgramRegistry.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grLighting.h"

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>

namespace zyl::vtx_arr {

namespace {

bool IsNoDataScalar(float scalar) {
    const double value = scalar;
    return (value >= -9999.1 && value <= -9998.9) || (value >= -999.1 && value <= -998.9);
}

// Builds "functional" from the program folder's files, or the built-in
// vertex source; without a ".frag" file there is no fragment shader.
void BuildFunctionalProgram(ShaderProgramRegistry &registry,
                            ShaderProgramRegistry::Program &program) {
    std::string vertexSource;
    if (!opengl::ReadShaderFile("functional", ".vert", vertexSource))
        vertexSource = opengl::kFunctionalVertexSource;
    registry.AttachShader(program, registry.CreateShader(vertexSource, 0));
    std::string fragmentSource;
    if (opengl::ReadShaderFile("functional", ".frag", fragmentSource))
        registry.AttachShader(program, registry.CreateShader(fragmentSource, 1));
}

// The lights of the lighting model's scheme, up to the last one that is on.
std::vector<GLint> LightsOnOff() {
    zyl::LightingScheme scheme;
    bool on = false;
    if (opengl::LightingModel::Instance().HasScheme())
        grGetLightingScheme(scheme, on);
    std::vector<GLint> lights;
    std::size_t count = 0;
    for (const zyl::Light &light : scheme.Lights()) {
        lights.push_back(light.GetEnable() ? 1 : 0);
        if (light.GetEnable())
            count = lights.size();
    }
    lights.resize(count);
    return lights;
}

struct FunctionalLocations {
    GLint newZ = 0;
    GLint numLights = 0;
    GLint lightsOnOff = 0;
};

FunctionalLocations StartFunctionalProgram() {
    auto &registry = ShaderProgramRegistry::Instance();
    bool existed = false;
    const auto program = registry.FindOrCreateProgram("functional", existed);
    if (!existed)
        BuildFunctionalProgram(registry, *program);
    registry.UseProgram("functional");
    const auto &gl = opengl::AddOns::Get();
    FunctionalLocations locations;
    if (gl.glGetAttribLocationARB)
        locations.newZ = gl.glGetAttribLocationARB(program->Handle(), "new_z");
    if (gl.glGetUniformLocationARB) {
        locations.numLights = gl.glGetUniformLocationARB(program->Handle(), "num_lights");
        locations.lightsOnOff = gl.glGetUniformLocationARB(program->Handle(), "lights_on_off");
    }
    if (locations.newZ < 0 || locations.numLights < 0 || locations.lightsOnOff < 0)
        gnShowMessage(gnMessageInformation,
                      "Expected attributes were not found in the vertex shader.", false);
    if (grIsLightingOn()) {
        const std::vector<GLint> lights = LightsOnOff();
        if (gl.glUniform1iARB)
            gl.glUniform1iARB(locations.numLights, static_cast<GLint>(lights.size()));
        if (gl.glUniform1ivARB)
            gl.glUniform1ivARB(locations.lightsOnOff, static_cast<GLsizei>(lights.size()),
                               lights.data());
    } else if (gl.glUniform1iARB) {
        gl.glUniform1iARB(locations.numLights, 0);
    }
    return locations;
}

} // namespace

void BeginSurfaceRecordDraw(const SurfaceRecord *first, int mode) {
    constexpr GLsizei stride = sizeof(SurfaceRecord);
    if (ModeEnablesVertices(mode)) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, stride, &first->nx);
    }
    if (ModeEnablesNormals(mode)) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, stride, &first->nx);
    }
    if (ModeEnablesTexCoords(mode)) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(1, GL_FLOAT, stride, &first->scalar);
    }
}

void Surface::impl::AddRange(const TriangleRange &range) {
    if (range.count > 0)
        m_ranges.push_back(range);
}

void Surface::impl::ComputeNormals() {
    if (!m_elements)
        return;
    if (m_useShader)
        m_elements->ComputeNormalsFromScalars(m_records);
    else
        m_elements->ComputeNormals();
}

void Surface::impl::SetScalars(const std::vector<float> &scalars) {
    if (!m_useShader)
        return;
    m_records.assign(scalars.size(), SurfaceRecord{});
    m_minScalar = DBL_MAX;
    m_maxScalar = -DBL_MAX;
    for (std::size_t i = 0; i < scalars.size(); ++i) {
        m_records[i].scalar = scalars[i];
        if (IsNoDataScalar(scalars[i]))
            continue;
        m_minScalar = std::min(m_minScalar, static_cast<double>(scalars[i]));
        m_maxScalar = std::max(m_maxScalar, static_cast<double>(scalars[i]));
    }
}

void Surface::impl::Draw(int mode) {
    if (!m_elements)
        return;
    if (!m_rangesOnly)
        m_ranges.clear();
    FunctionalLocations locations;
    const auto &gl = opengl::AddOns::Get();
    if (m_useShader) {
        locations = StartFunctionalProgram();
        if (gl.glEnableVertexAttribArrayARB)
            gl.glEnableVertexAttribArrayARB(static_cast<GLuint>(locations.newZ));
        if (gl.glVertexAttribPointerARB)
            gl.glVertexAttribPointerARB(static_cast<GLuint>(locations.newZ), 1, GL_FLOAT, GL_FALSE,
                                        sizeof(SurfaceRecord), m_records.data());
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        BeginSurfaceRecordDraw(m_records.data(), 1);
    }
    if (m_ranges.empty())
        m_elements->Draw(mode);
    else
        for (const TriangleRange &range : m_ranges)
            m_elements->DrawRange(mode, static_cast<std::size_t>(range.start),
                                  static_cast<std::size_t>(range.count));
    if (m_useShader) {
        glPopClientAttrib();
        if (gl.glDisableVertexAttribArrayARB)
            gl.glDisableVertexAttribArrayARB(static_cast<GLuint>(locations.newZ));
        ShaderProgramRegistry::Instance().StopProgram();
    }
}

void Surface::impl::DrawGaps(int mode) {
    if (m_ranges.empty() || !m_elements)
        return;
    std::vector<TriangleRange> gaps;
    gaps.reserve(m_ranges.size() + 1);
    if (m_ranges.front().start != 0)
        gaps.push_back({m_ranges.front().start, 0});
    const auto total = static_cast<std::int64_t>(m_elements->Impl().GetTriangleCount());
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        const std::int64_t end = m_ranges[i].start + m_ranges[i].count;
        const std::int64_t next = i + 1 < m_ranges.size() ? m_ranges[i + 1].start : total;
        if (end != next)
            gaps.push_back({next - end, end});
    }
    for (const TriangleRange &gap : gaps)
        m_elements->DrawRange(mode, static_cast<std::size_t>(gap.start),
                              static_cast<std::size_t>(gap.count));
}

Surface::Surface(bool useShader) : m_impl(std::make_unique<impl>(useShader)) {}

void Surface::GetExtents(Pt3d &min, Pt3d &max) {
    if (m_array)
        m_array->GetExtents(min, max);
    if (m_impl->UsesShader()) {
        min.z = m_impl->MinScalar() + m_impl->ZOffset();
        max.z = m_impl->MaxScalar() + m_impl->ZOffset();
    }
}

void Surface::Draw(int mode) {
    const std::shared_ptr<ArrayBase> array = m_array;
    if (!array || (m_impl->GetRangesOnly() && !m_impl->HasRanges()))
        return;
    array->BeginDraw(mode);
    m_impl->Draw(mode);
    array->EndDraw();
}

void Surface::DrawGaps(int mode) {
    const std::shared_ptr<ArrayBase> array = m_array;
    if (!array || (m_impl->GetRangesOnly() && !m_impl->HasRanges()))
        return;
    array->BeginDraw(mode);
    m_impl->DrawGaps(mode);
    array->EndDraw();
}

} // namespace zyl::vtx_arr
