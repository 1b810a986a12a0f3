/*
 * Implements the colour parser, the affine transform arithmetic, the rounding and angle helpers
 * and the stream output of the value types. Affine keeps its linear part and translation apart,
 * and points are column vectors, so in a product the right-hand transform acts first. TRS builds a
 * transform in that convention, operator* chains them and Inverse undoes them.
 */
#include "engine/math.h"

#include <cctype>
#include <cstring>
#include <limits>

namespace engine {

// out is written only on success, so a caller can preset a default. "#ff8000" gives bytes 255,
// 128, 0 and, with no alpha digits, 255.
bool TryParseHtmlColor(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    const size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; i += 2) {
        int v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = 10 + c - 'a';
            else
                return false;
            // Two hex digits make one byte: "80" gives 8, then 8 * 16 + 0 = 128.
            v = v * 16 + d;
        }
        bytes[i / 2] = v;
    }
    out = Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        }
    }
    // The other's origin taken through this transform, so that (A * B).Apply(p) equals
    // A.Apply(B.Apply(p)) up to rounding.
    r.t = Apply(o.t);
    return r;
}

Affine Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], k = m[2][2];
    const float det = a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g);
    Affine r;
    // r is still the identity here, and returning it avoids dividing by a determinant at or near
    // zero.
    if (std::fabs(det) < 1e-12f) return r;
    const float inv = 1.0f / det;
    // The transposed cofactors over the determinant.
    r.m[0][0] = (e * k - f * h) * inv;
    r.m[0][1] = (c * h - b * k) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = (f * g - d * k) * inv;
    r.m[1][1] = (a * k - c * g) * inv;
    r.m[1][2] = (c * d - a * f) * inv;
    r.m[2][0] = (d * h - e * g) * inv;
    r.m[2][1] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    // From q = M p + t follows p = M⁻¹ q - M⁻¹ t, so the linear part of r must be complete before
    // this line.
    r.t = -r.ApplyVector(t);
    return r;
}

Affine Affine::TRS(Vec3 p, Vec3 euler, Vec3 s) {
    // Most transforms are not turned: an axis at 0 needs no sine (cos 0 and sin 0 are exact).
    auto turn = [](float degrees, float& c, float& s) {
        if (degrees == 0) {
            c = 1;
            s = 0;
        } else {
            c = std::cos(degrees * kDeg2Rad);
            s = std::sin(degrees * kDeg2Rad);
        }
    };
    float cx, sx, cy, sy, cz, sz;
    turn(euler.x, cx, sx);
    turn(euler.y, cy, sy);
    turn(euler.z, cz, sz);
    // R = Ry * Rx * Rz: z turns first, then x, then y.
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Affine a;
    // Each column of the rotation is multiplied by one scale component, which means scaling
    // happens before turning.
    a.m[0][0] = r00 * s.x;
    a.m[0][1] = r01 * s.y;
    a.m[0][2] = r02 * s.z;
    a.m[1][0] = r10 * s.x;
    a.m[1][1] = r11 * s.y;
    a.m[1][2] = r12 * s.z;
    a.m[2][0] = r20 * s.x;
    a.m[2][1] = r21 * s.y;
    a.m[2][2] = r22 * s.z;
    a.t = p;
    return a;
}

namespace mathf {
double RoundHalfEven(double v) {
    // Infinities and NaN come back unchanged.
    if (!std::isfinite(v)) return v;
    const double down = std::floor(v);
    const double rest = v - down;  // exact for every double
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    // An exact half goes to the even side: 2.5 has down 2 and stays 2, 3.5 has down 3 and gives 4,
    // -2.5 has down -3 and gives -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

int RoundToInt(double v) {
    if (std::isnan(v)) return 0;
    const double r = RoundHalfEven(v);
    // Both ends are checked before the cast, since converting a double outside the int range is
    // undefined.
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(r);
}

float Repeat360(float a) {
    float r = std::fmod(a, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330, while 725 gives 5 directly.
    if (r < 0) r += 360.0f;
    return r;
}
float DeltaAngle(float a, float b) {
    float d = Repeat360(b - a);
    // Takes the short way round: from 350 to 10 gives 20, and from 10 to 350 gives 340, which
    // becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}
bool Approximately(float a, float b, float eps) {
    // The bound is inclusive and absolute, not scaled to the values; a NaN on either side gives
    // false.
    return std::fabs(a - b) <= eps;
}
}  // namespace mathf

std::ostream& operator<<(std::ostream& os, Vec2 v) {
    return os << '(' << v.x << ", " << v.y << ')';
}
std::ostream& operator<<(std::ostream& os, Vec3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
