// Gage curves of 100 gages over a transient dataset of 100 steps on a
// cell-centred 2-D grid of a million cells, against a plain loop that reads
// each step once with fread and weights the same four cells per gage.
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/GageInterpolation.h"
#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const int kGageSteps = 100;
const int kGageCount = 100;
const int kSide = static_cast<int>(std::lround(std::sqrt(yvd_bench::BenchSize(1000000))));

// A side x side grid of unit cells over (0, 0) ... (side, side) with its
// dataset and gages, current for the run.
struct GageScene {
    fdgridrecord grid;
    functionrec *dataset = nullptr;
    std::vector<Pt3d> gages;

    GageScene() {
        grid.type = 1;
        grid.ncellsx = grid.ncellsy = kSide;
        grid.xmin = grid.ymin = 0;
        grid.xmax = grid.ymax = kSide;
        grid.fdAllocateRecords(kSide * kSide, (kSide + 1) * (kSide + 1));
        for (int k = 0; k < kSide * kSide; ++k)
            grid.cells[k]->id = k + 1;
        for (int k = 0; k < (kSide + 1) * (kSide + 1); ++k)
            grid.nodes[k]->id = k + 1;
        fdCurrentGrid = &grid;
        frameCurrentModuleHook() = [] { return 6; };
        dataset = fnNewFunction(&grid.scalarlist, 109, nullptr, 0);
        dataset->SetName("depth");
        const int count = kSide * kSide;
        std::FILE *file = fnInitializeBinaryFile(3000, 4, dataset->path);
        if (!file)
            std::abort();
        fnWriteDataSetInfoToBinaryFile(count, count, 0, "depth", file);
        std::vector<float> values(static_cast<std::size_t>(count));
        for (int step = 0; step < kGageSteps; ++step) {
            for (int i = 0; i < count; ++i)
                values[i] = static_cast<float>(std::sin(i * 0.001) * 10 + step);
            timesteprec *node = fniNewFunctionTimeStep(dataset);
            node->time = step * 60.0;
            node->offset = fnWriteScalarTimeStepToBinaryFile(count, count, nullptr, values.data(),
                                                             node->time, file);
        }
        std::fclose(file);
        dataset->SortTimeSteps();
        std::uint32_t seed = 7;
        const auto next = [&seed] {
            seed = seed * 214013 + 2531011;
            return ((seed >> 16) & 0x7FFF) / 32768.0;
        };
        for (int k = 0; k < kGageCount; ++k)
            gages.emplace_back(0.7 + next() * (kSide - 1.4), 0.7 + next() * (kSide - 1.4), 0);
        gaGages() = GageState{};
        gaGages().settings.interpolationMethod = 0;
        for (const Pt3d &at : gages)
            gaCreateGage()->location = at;
    }
};

GageScene &Scene() {
    static GageScene scene;
    return scene;
}

double SumOfCurves() {
    double sum = 0;
    for (const gagerec &gage : gaGages().gages)
        for (const gagecurve &curve : gage.curves)
            for (const double value : curve.values)
                sum += value;
    return sum;
}

// The plain loop: the four cells around the nearest node by arithmetic,
// inverse squared distance weights, one fread per step.
double PeerGageCurves(const GageScene &scene) {
    struct Weighted {
        int index[4];
        double weight[4];
        int count = 0;
    };
    std::vector<Weighted> weighted;
    for (const Pt3d &at : scene.gages) {
        Weighted w;
        const long nx = std::lround(at.x), ny = std::lround(at.y);
        double sum = 0;
        for (const int dx : {-1, 0})
            for (const int dy : {-1, 0}) {
                const long column = nx + dx, rowFromBottom = ny + dy;
                if (column < 0 || column >= kSide || rowFromBottom < 0 || rowFromBottom >= kSide)
                    continue;
                const double cx = column + 0.5, cy = rowFromBottom + 0.5;
                const double d = (at.x - cx) * (at.x - cx) + (at.y - cy) * (at.y - cy);
                w.index[w.count] = static_cast<int>((kSide - 1 - rowFromBottom) * kSide + column);
                w.weight[w.count] = d < 1e-20 ? 1e10 : 1 / d;
                sum += w.weight[w.count++];
            }
        for (int k = 0; k < w.count; ++k)
            w.weight[k] /= sum;
        weighted.push_back(w);
    }
    const std::size_t count = static_cast<std::size_t>(kSide) * kSide;
    std::unique_ptr<float[]> values(new float[count]);
    std::FILE *file = std::fopen(scene.dataset->path.c_str(), "rb");
    double total = 0;
    for (const timesteprec *step = scene.dataset->steps.get(); step; step = step->next.get()) {
        char prefix[5];
        std::fseek(file, step->offset, SEEK_SET);
        if (std::fread(prefix, 1, 5, file) != 5 ||
            std::fread(values.get(), 4, count, file) != count)
            std::abort();
        for (const Weighted &w : weighted) {
            double value = 0;
            for (int k = 0; k < w.count; ++k)
                value += w.weight[k] * values[w.index[k]];
            total += value;
        }
    }
    std::fclose(file);
    return total;
}

void CheckGageSum(double sum) {
    static const double expected = PeerGageCurves(Scene());
    if (std::fabs(sum - expected) > 1e-6 * std::fabs(expected) + 1e-6) {
        std::fprintf(stderr, "gage curves sum to %f instead of %f\n", sum, expected);
        std::abort();
    }
}

void GageCurvesYvd(benchmark::State &state) {
    GageScene &scene = Scene();
    for (auto _ : state) {
        gaiDeleteCurvegroup(scene.dataset, nullptr);
        gaInterpolateDataSetToGages(scene.dataset);
    }
    CheckGageSum(SumOfCurves());
}

void GageCurvesPeer(benchmark::State &state) {
    const GageScene &scene = Scene();
    for (auto _ : state)
        benchmark::DoNotOptimize(PeerGageCurves(scene));
}

} // namespace

BENCHMARK(GageCurvesYvd)->Name("gage_curves/yvd")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GageCurvesPeer)->Name("gage_curves/peer")->Unit(benchmark::kMillisecond)->UseRealTime();
