#include "source/terrain/tin/vertexset.h"

#include "shared/datasets/functionrec.h"

void vrLoadActiveScalarValues(vertexset &vertices) {
    if (!vertices.head)
        return;
    const float *values = vertices.scalars.overrideValues;
    std::vector<float> read;
    if (!values) {
        functionrec *dataset = vertices.scalars.GetActiveFunction();
        std::vector<unsigned char> flags;
        if (!dataset || !dataset->GetValues(dataset->GetActiveTimeStepIndex(), read, flags,
                                            &vertices.count, &vertices.count))
            return;
        values = read.data();
    }
    for (vertexrec *v = vertices.head; v; v = v->next)
        if (v->id >= 1 && v->id <= vertices.count)
            v->value = values[v->id - 1];
}

void vrLoadActiveVectorValues(vertexset &vertices) {
    if (!vertices.head)
        return;
    const Pt3d *vectors = vertices.vectors.overrideVectors;
    std::vector<Pt3d> read;
    if (!vectors) {
        functionrec *dataset = vertices.vectors.GetActiveFunction();
        std::vector<unsigned char> flags;
        read = fnReadStepVectors(dataset, dataset ? dataset->activeStep : nullptr, vertices.count,
                                 vertices.count, flags);
        if (read.empty())
            return;
        vectors = read.data();
    }
    for (vertexrec *v = vertices.head; v; v = v->next)
        if (v->id >= 1 && v->id <= vertices.count)
            v->vector = vectors[v->id - 1];
}

void tnFindNearestVertexLinear(const vertexset &vertices, double x, double y,
                               const vertexrec *&nearest) {
    double best = 0;
    for (const vertexrec *v = vertices.head; v; v = v->next) {
        const double distance = (v->x - x) * (v->x - x) + (v->y - y) * (v->y - y);
        if (v == vertices.head || distance < best) {
            best = distance;
            nearest = v;
        }
    }
}
