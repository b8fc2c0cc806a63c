#include "engine/physics/SprungMassSolver.h"

#include <cmath>

namespace engine {

std::vector<float> SprungMassSolver::Solve(std::span<const Vector2> wheelPositions, float mass) {
    const size_t count = wheelPositions.size();
    std::vector<float> shares(count, 0.0f);
    if (count == 0 || !(mass > 0.0f))
        return shares;

    // Shares of the form m/n + a*u + b*w, with (u, w) the offsets from the wheels' centroid, are the
    // least-norm ones meeting the three constraints; a and b come from a 2x2 system.
    double meanX = 0.0, meanY = 0.0;
    for (const Vector2& p : wheelPositions) {
        meanX += p.x;
        meanY += p.y;
    }
    meanX /= static_cast<double>(count);
    meanY /= static_cast<double>(count);

    double suu = 0.0, suw = 0.0, sww = 0.0;
    for (const Vector2& p : wheelPositions) {
        const double u = p.x - meanX;
        const double w = p.y - meanY;
        suu += u * u;
        suw += u * w;
        sww += w * w;
    }

    const double total = mass;
    const double even = total / static_cast<double>(count);
    double a = 0.0, b = 0.0;
    const double trace = suu + sww;
    const double det = suu * sww - suw * suw;
    if (trace > 1e-12) {
        if (det > 1e-9 * trace * trace) {
            a = -total * (sww * meanX - suw * meanY) / det;
            b = -total * (suu * meanY - suw * meanX) / det;
        } else {
            // The wheels lie on a line: balance along it only.
            double ex = suu >= sww ? suu : suw;
            double ey = suu >= sww ? suw : sww;
            const double length = std::sqrt(ex * ex + ey * ey);
            ex /= length;
            ey /= length;
            const double lambda = -total * (meanX * ex + meanY * ey) / trace;
            a = lambda * ex;
            b = lambda * ey;
        }
    }

    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double u = wheelPositions[i].x - meanX;
        const double w = wheelPositions[i].y - meanY;
        const double share = even + a * u + b * w;
        shares[i] = share > 0.0 ? static_cast<float>(share) : 0.0f;
        sum += shares[i];
    }
    if (sum <= 0.0) {
        for (float& share : shares)
            share = static_cast<float>(even);
        return shares;
    }
    const double scale = total / sum;
    for (float& share : shares)
        share = static_cast<float>(share * scale);
    return shares;
}

} // namespace engine
