#include "shared/datasets/AsciiDatasetFile.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tinrecord.h"

#include <memory>
#include <vector>

namespace {

// What the file says about the object the dataset belongs to.
struct AsciiObject {
    const char *type = nullptr;
    int id = 0;
    int valueCount = 0;
    int flagCount = 0;
};

AsciiObject AsciiTinObject(const tinrecord &tin) {
    return {"tin", tin.id, tin.vertices.count, tin.vertices.count};
}

AsciiObject AsciiScatterObject(const scatterrec &set) {
    return {"scat2d", set.id, set.vertices.count, set.vertices.count};
}

AsciiObject AsciiGridObject(const fdgridrecord &grid) {
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(&grid, cells, nodes);
    return {"grid2d", grid.id, grid.type != 0 ? cells : nodes, cells};
}

bool AsciiObjectOfCode(int code, const fdgridrecord *grid, AsciiObject &object) {
    if (code == 1 && tnGetActiveTin())
        object = AsciiTinObject(*tnGetActiveTin());
    else if (code == 4 && grid)
        object = AsciiGridObject(*grid);
    else if (code == 5 && scActiveScatterSet)
        object = AsciiScatterObject(*scActiveScatterSet);
    else
        return false;
    return true;
}

// The name as the file carries it: cut before " (active".
std::string AsciiDatasetName(const std::string &name) {
    return name.substr(0, name.find(" (active"));
}

// Writes one step; false when its values cannot be read.
bool WriteAsciiStep(std::FILE *file, const functionrec &dataset, const timesteprec &step,
                    const AsciiObject &object, bool vectors, bool first) {
    std::vector<unsigned char> flags;
    std::unique_ptr<unsigned char[]> scalarFlags;
    std::unique_ptr<float[]> values;
    std::vector<Pt3d> read;
    if (vectors) {
        read = fnReadStepVectors(&dataset, &step, object.valueCount, object.flagCount, flags);
        if (read.empty())
            return false;
    } else {
        values =
            fnReadStepValues(&dataset, &step, object.valueCount, object.flagCount, &scalarFlags);
        if (!values)
            return false;
        if (scalarFlags)
            flags.assign(scalarFlags.get(), scalarFlags.get() + object.flagCount);
    }
    if (first) {
        const std::string name = AsciiDatasetName(dataset.GetNameStd());
        FilePrintf(file, "NAME \"%s\"\n", PrintfArg(&name));
    }
    FilePrintf(file, "TS %d %1.8e\n", PrintfArg(flags.empty() ? 0 : 1), PrintfArg(step.time));
    for (const unsigned char flag : flags)
        FilePrintf(file, "%d\n", PrintfArg(static_cast<int>(flag)));
    if (vectors)
        for (const Pt3d &v : read)
            FilePrintf(file, "%1.8e %1.8e %1.8e\n", PrintfArg(v.x), PrintfArg(v.y), PrintfArg(v.z));
    else
        for (int i = 0; i < object.valueCount; ++i)
            FilePrintf(file, "%1.8e\n", PrintfArg(static_cast<double>(values[i])));
    return true;
}

// "BEGSCL" or "BEGVEC", the object's cards, the steps and "ENDDS"; false
// when a step cannot be read.
bool WriteAsciiBlock(std::FILE *file, const functionrec &dataset, const AsciiObject &object,
                     bool vectors, bool allSteps) {
    FilePrintf(file, vectors ? "BEGVEC\n" : "BEGSCL\n");
    FilePrintf(file, "OBJID %d\n", PrintfArg(object.id));
    FilePrintf(file, "ND %6d\n", PrintfArg(object.valueCount));
    FilePrintf(file, "NC %6d\n", PrintfArg(object.flagCount));
    bool first = true;
    for (const timesteprec *step = allSteps ? dataset.steps.get() : dataset.activeStep; step;
         step = allSteps ? step->next.get() : nullptr) {
        if (!WriteAsciiStep(file, dataset, *step, object, vectors, first))
            return false;
        first = false;
    }
    FilePrintf(file, "ENDDS\n");
    return true;
}

// The datasets of one object: the scalar blocks (without the magnitudes of
// vector datasets and without `leftOut`), then the vector blocks, each kind
// after its reference-time card when `withCards`. False when a step cannot be
// read.
bool WriteAsciiObjectBlocks(std::FILE *file, const AsciiObject &object, const FunctionList &scalars,
                            const FunctionList &vectors, int selection, const functionrec *leftOut,
                            bool withCards) {
    if ((selection == 1000 || selection == 3000) && scalars.GetHead()) {
        if (withCards)
            fnWriteRefTimeCard(file, scalars.GetHead()->refTime);
        for (const functionrec *dataset = scalars.GetHead(); dataset; dataset = dataset->next)
            if (dataset->vectorType != 1 && dataset != leftOut &&
                !WriteAsciiBlock(file, *dataset, object, false, true))
                return false;
    }
    if ((selection == 2000 || selection == 3000) && vectors.GetHead()) {
        if (withCards)
            fnWriteRefTimeCard(file, vectors.GetHead()->refTime);
        for (const functionrec *dataset = vectors.GetHead(); dataset; dataset = dataset->next)
            if (!WriteAsciiBlock(file, *dataset, object, true, true))
                return false;
    }
    return true;
}

void WriteAsciiObjectHeader(std::FILE *file, const AsciiObject &object) {
    FilePrintf(file, "DATASET\n");
    FilePrintf(file, "OBJTYPE %s\n", PrintfArg(object.type));
}

std::FILE *OpenAsciiDatasetFile(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (!file)
        gnShowMessage(gnMessageError, "Could not open file for writing. (Check permissions)", true);
    return file;
}

// Closes the file; one that could not be written whole is deleted.
void CloseAsciiDatasetFile(std::FILE *file, const std::string &path, bool whole) {
    if (whole)
        gnReportNoSpaceLeft(file);
    std::fclose(file);
    if (!whole)
        std::remove(path.c_str());
}

} // namespace

void fnWriteRefTimeCard(std::FILE *file, const reftimerec &t) {
    static const char *const kLetters[] = {"y", "d", "h", "m", "s"};
    const char *step = t.stepunit >= 0 && t.stepunit <= 4 ? kLetters[t.stepunit] : "s";
    const PrintfArg letter(step), year(t.year), month(t.month), day(t.day), hour(t.hour);
    switch (t.unit) {
    case 0:
        FilePrintf(file, "REFTIME  %s y %.3f\n", letter, PrintfArg(t.years));
        break;
    case 1:
        FilePrintf(file, "REFTIME  %s d %d %d %2.2f\n", letter, year, month, PrintfArg(t.days));
        break;
    case 2:
        FilePrintf(file, "REFTIME  %s h %d %d %d %2.2f\n", letter, year, month, day,
                   PrintfArg(t.hours));
        break;
    case 3:
        FilePrintf(file, "REFTIME  %s m %d %d %d %d %2.2f\n", letter, year, month, day, hour,
                   PrintfArg(t.minutes));
        break;
    case 4:
        FilePrintf(file, "REFTIME  %s s %d %d %d %d %d %2.2f\n", letter, year, month, day, hour,
                   PrintfArg(t.minute), PrintfArg(t.seconds));
        break;
    default:
        break;
    }
}

void fnWriteAsciiDataSet(const std::string &path, functionrec *dataset, int code, int kind,
                         bool allSteps) {
    fnGridScope scope;
    const fdgridrecord *grid = fnBeginGridScope(scope, false);
    AsciiObject object;
    const bool found = dataset && AsciiObjectOfCode(code, grid, object);
    fnEndGridScope(scope);
    if (!found) {
        gnShowMessage(gnMessageWarning, "No data currently defined", true);
        return;
    }
    std::FILE *file = OpenAsciiDatasetFile(path);
    if (!file)
        return;
    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    WriteAsciiObjectHeader(file, object);
    fnWriteRefTimeCard(file, dataset->refTime);
    CloseAsciiDatasetFile(file, path,
                          WriteAsciiBlock(file, *dataset, object, kind != 1000, allSteps));
}

void fnWriteAsciiObjectDataSets(const std::string &path, int code, int selection,
                                bool includeElevation) {
    fnGridScope scope;
    const fdgridrecord *grid = fnBeginGridScope(scope, false);
    AsciiObject object;
    const FunctionList *scalars = nullptr;
    const FunctionList *vectors = nullptr;
    const functionrec *leftOut = nullptr;
    if (code == 0 && tnGetActiveTin()) {
        object = AsciiTinObject(*tnGetActiveTin());
        scalars = &tnGetActiveTin()->vertices.scalarDatasets;
        vectors = &tnGetActiveTin()->vertices.vectorDatasets;
        leftOut = includeElevation ? nullptr : scalars->GetDisplayedFunction();
    } else if (code == 1 && grid) {
        object = AsciiGridObject(*grid);
        scalars = &grid->scalarlist;
        vectors = &grid->vectorlist;
    } else if (code == 5 && scActiveScatterSet) {
        object = AsciiScatterObject(*scActiveScatterSet);
        scalars = &scActiveScatterSet->vertices.scalarDatasets;
        vectors = &scActiveScatterSet->vertices.vectorDatasets;
    }
    fnEndGridScope(scope);
    if (!scalars || (!scalars->GetHead() && !vectors->GetHead())) {
        gnShowMessage(gnMessageWarning, "No data currently defined", true);
        return;
    }
    std::FILE *file = OpenAsciiDatasetFile(path);
    if (!file)
        return;
    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    WriteAsciiObjectHeader(file, object);
    CloseAsciiDatasetFile(
        file, path,
        WriteAsciiObjectBlocks(file, object, *scalars, *vectors, selection, leftOut, true));
}

void fnWriteAsciiAllObjectsDataSets(const std::string &path, int which, int selection,
                                    bool includeElevation) {
    std::FILE *file = OpenAsciiDatasetFile(path);
    if (!file)
        return;
    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    bool whole = true;
    auto writeObject = [&](const AsciiObject &object, const vertexset &vertices,
                           const functionrec *leftOut) {
        if (!whole || (!vertices.scalarDatasets.GetHead() && !vertices.vectorDatasets.GetHead()))
            return;
        WriteAsciiObjectHeader(file, object);
        whole = WriteAsciiObjectBlocks(file, object, vertices.scalarDatasets,
                                       vertices.vectorDatasets, selection, leftOut, false);
    };
    if (which == 0)
        for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next)
            writeObject(AsciiTinObject(*tin), tin->vertices,
                        includeElevation ? nullptr
                                         : tin->vertices.scalarDatasets.GetDisplayedFunction());
    else if (which == 5)
        for (const scatterrec *set = scScatterSetList; set; set = set->next)
            writeObject(AsciiScatterObject(*set), set->vertices, nullptr);
    CloseAsciiDatasetFile(file, path, whole);
}
