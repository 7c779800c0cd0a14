#include "source/display/gl/flmRunCommand.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/opengl/View.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gnSetProgress.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "source/display/filmlooprec.h"
#include "source/display/flmFrameSequence.h"
#include "source/fileimport/KmzFilmLoopExporter.h"
#include "source/scatter/scContourSettings.h"
#include "source/scatter/scatterrec.h"

#include <algorithm>
#include <strings.h>

namespace {

constexpr int kFilmScatterObjectKind = 7;
constexpr unsigned char kFilmPlacemarkAlpha = 127;
constexpr char kFilmScatterProgress[] = "Writing scattered data to KMZ file";

struct FilmScatterDataset {
    scatterrec *set = nullptr;
    functionrec *dataset = nullptr;
};

// The first scatter dataset of that name, set by set in list order.
FilmScatterDataset FilmFindScatterDataset(const std::string &name) {
    for (scatterrec *set = scScatterSetList; set; set = set->next)
        for (functionrec *dataset = set->vertices.scalarDatasets.GetHead(); dataset;
             dataset = dataset->next)
            if (strcasecmp(dataset->GetNameStd().c_str(), name.c_str()) == 0)
                return {set, dataset};
    return {};
}

} // namespace

void flmWriteScatterKmz() {
    filmlooprec &film = flmFilmLoop();
    if (!film.writeScatterKmz)
        return;
    const auto [set, dataset] = FilmFindScatterDataset(film.scatterDatasetName);
    if (!dataset)
        return;
    set->vertices.scalarDatasets.SetActiveFunction(dataset);
    const scScatterContourSettings &contours = scContourSettings();
    const double maximum = dataset->GetMax();
    const zyl::opengl::View *view = vwGetCurrentView();
    const double viewMagnification = view ? view->GetZMagnification() : 1.0;
    KmzFilmLoopExporter &exporter = *kmzGetFilmLoopExporter();
    gnSetProgress(0, kFilmScatterProgress, 0, false);
    const int count = std::min(film.frameCount, static_cast<int>(film.frameTimes.size()));
    for (int n = 0; n < count; ++n) {
        film.currentFrame = n;
        const double time = film.frameTimes[static_cast<std::size_t>(n)];
        const flmTimeSpan span = flmFrameTimeSpan(*dataset, time);
        dataset->SetActiveTimeStep(fnFindTimeStepAtOrBefore(time, dataset));
        fnActiveFunctionChanged(0, kFilmScatterObjectKind, nullptr, set);
        for (const vertexrec *point = set->vertices.head; point; point = point->next) {
            Pt3d place(point->x, point->y, 0);
            LaGetLatlon().ConvertToGeographic(&place, nullptr, 0, zyl::LaLatlon::CurrentCoordSys(),
                                              -1);
            place.z = viewMagnification * point->activeValue * contours.zMagnification;
            zyl::Color4 colour;
            grRampColor(maximum != 0 ? point->activeValue / maximum : 0, &colour);
            colour.f = kFilmPlacemarkAlpha;
            exporter.AddPointPlacemark(place, colour, contours.radius, span.begin, span.end);
        }
        gnSetProgress(count > 1 ? static_cast<double>(n) / (count - 1) : 1.0, kFilmScatterProgress,
                      1, false);
    }
    film.currentFrame = 0;
    gnSetProgress(1, kFilmScatterProgress, 3, false);
}
