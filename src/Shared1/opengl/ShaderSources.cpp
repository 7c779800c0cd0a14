#include "Shared1/opengl/ShaderSources.h"

#include "Shared1/util/StreamHelpers.h"
#include "shared/feature/GeneralFileUtilities.h"

namespace zyl::opengl {

const char *const kFunctionalVertexSource = R"(#version 110
attribute float new_z;
uniform int num_lights;
uniform int lights_on_off[gl_MaxLights];

vec4 Ambient;
vec4 Diffuse;
vec4 Specular;

void DirectionalLight(in int i, in vec3 normal, in vec3 eye)
{
    vec3 VP = normalize(gl_LightSource[i].position.xyz - eye);
    vec3 halfVector = normalize(VP + vec3(0.0, 0.0, 1.0));
    float nDotVP = max(0.0, dot(normal, VP));
    float nDotHV = max(0.0, dot(normal, halfVector));
    float pf = nDotVP == 0.0 ? 0.0 : pow(nDotHV, gl_FrontMaterial.shininess);
    Ambient += gl_LightSource[i].ambient;
    Diffuse += gl_LightSource[i].diffuse * nDotVP;
    Specular += gl_LightSource[i].specular * pf;
}

void FixedLight(in int i, in vec3 normal)
{
    vec3 VP = normalize(gl_LightSource[i].position.xyz);
    float nDotVP = max(0.0, dot(normal, VP));
    float nDotHV = max(0.0, dot(normal, normalize(gl_LightSource[i].halfVector.xyz)));
    float pf = nDotVP == 0.0 ? 0.0 : pow(nDotHV, gl_FrontMaterial.shininess);
    Ambient += gl_LightSource[i].ambient;
    Diffuse += gl_LightSource[i].diffuse * nDotVP;
    Specular += gl_LightSource[i].specular * pf;
}

vec3 EyePosition(in vec4 vertex)
{
    vec4 eye = gl_ModelViewMatrix * vertex;
    if (eye.w != 0.0)
        eye /= eye.w;
    return eye.xyz;
}

vec3 Normal()
{
    return normalize(gl_NormalMatrix * gl_Normal);
}

void Lighting(in vec4 vertex)
{
    Ambient = vec4(0.0);
    Diffuse = vec4(0.0);
    Specular = vec4(0.0);
    vec3 normal = Normal();
    vec3 eye = EyePosition(vertex);
    for (int i = 0; i < gl_MaxLights; ++i) {
        if (i >= num_lights)
            break;
        if (lights_on_off[i] != 0)
            FixedLight(i, normal);
    }
    vec4 colour = Ambient * gl_Color + Diffuse * gl_Color;
    colour.a = gl_Color.a;
    gl_FrontColor = clamp(colour, 0.0, 1.0);
    gl_BackColor = gl_FrontColor;
    gl_FrontSecondaryColor = clamp(Specular * gl_FrontMaterial.specular, 0.0, 1.0);
}

void TexCoord()
{
    gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;
}

vec4 Transform(in vec4 vertex)
{
    return gl_ModelViewProjectionMatrix * vertex;
}

void main()
{
    vec4 vertex = vec4(gl_Vertex.xy, new_z, gl_Vertex.w);
    if (num_lights == 0) {
        gl_FrontColor = gl_Color;
        gl_BackColor = gl_Color;
        gl_FrontSecondaryColor = gl_SecondaryColor;
    } else {
        Lighting(vertex);
    }
    TexCoord();
    gl_Position = Transform(vertex);
}
)";

const char *const kTexGenVertexSource = R"(#version 110
uniform int NumLights;
uniform int SpecIsOn;
uniform vec2 ZMag;
uniform vec2 Low;
uniform vec2 Span;
varying vec3 Norm;

vec4 Ambient;
vec4 Diffuse;
vec4 Specular;

void DirectionalLight(in int i, in vec3 normal, in vec3 eye)
{
    vec3 VP = normalize(gl_LightSource[i].position.xyz - eye);
    float nDotVP = max(0.0, dot(normal, VP));
    Ambient += gl_LightSource[i].ambient;
    Diffuse += gl_LightSource[i].diffuse * nDotVP;
}

void FixedLight(in int i, in vec3 normal)
{
    vec3 VP = normalize(gl_LightSource[i].position.xyz);
    float nDotVP = max(0.0, dot(normal, VP));
    Ambient += gl_LightSource[i].ambient;
    Diffuse += gl_LightSource[i].diffuse * nDotVP;
    if (SpecIsOn == 1 && nDotVP > 0.0) {
        float nDotHV = max(dot(normal, gl_LightSource[i].halfVector.xyz), 0.0);
        Specular += gl_LightSource[i].specular * pow(nDotHV, gl_FrontMaterial.shininess);
    }
}

void main()
{
    gl_FrontSecondaryColor = vec4(0.0);
    Norm = gl_Normal;
    vec4 vertex = gl_Vertex;
    if (NumLights == 0) {
        gl_FrontColor = gl_Color;
        gl_BackColor = gl_Color;
    } else {
        Ambient = vec4(0.0);
        Diffuse = vec4(0.0);
        Specular = vec4(0.0);
        FixedLight(0, normalize(gl_NormalMatrix * gl_Normal));
        vec4 colour = (Ambient + Diffuse) * gl_Color;
        colour.a = gl_Color.a;
        gl_FrontColor = clamp(colour, 0.0, 1.0);
        gl_BackColor = gl_FrontColor;
        if (SpecIsOn == 1)
            gl_FrontSecondaryColor = clamp(Specular * gl_FrontMaterial.specular, 0.0, 1.0);
        else
            gl_FrontSecondaryColor = vec4(0.0, 0.0, 0.0, 1.0);
    }
    // Flat faces take the image from above, steep walls from the side they face.
    vec2 uv;
    if (abs(Norm.z) > 0.01 || Norm == vec3(0.0))
        uv = gl_Vertex.xy;
    else if (abs(Norm.y) > abs(Norm.x))
        uv = vec2(gl_Vertex.x, gl_Vertex.z * ZMag.y);
    else
        uv = vec2(gl_Vertex.y, gl_Vertex.z * ZMag.x);
    gl_TexCoord[0] = vec4((uv.x - Low.x) / Span.x, (uv.y - Low.y) / Span.y, 0.0, 1.0);
    gl_Position = gl_ModelViewProjectionMatrix * vertex;
}
)";

const char *const kTexGenFragmentSource = R"(#version 110
uniform sampler2D Texture;
varying vec3 Norm;

void main()
{
    if (Norm.z < 0.001)
        discard;
    vec4 texel = texture2D(Texture, gl_TexCoord[0].st);
    if (texel.a < 1.0e-6)
        discard;
    gl_FragColor = texel + gl_SecondaryColor;
}
)";

bool ReadShaderFile(const std::string &program, const char *extension, std::string &source) {
    std::string folder;
    gnGetAppFolder(folder);
    return zyl::util::ReadStreamFileToString(folder + "shaders/" + program + extension, source);
}

} // namespace zyl::opengl

void SetDefaultTexGenVertexSource(std::string &source) {
    source = zyl::opengl::kTexGenVertexSource;
}

void SetDefaultTexGenFragmentSource(std::string &source) {
    source = zyl::opengl::kTexGenFragmentSource;
}
