#pragma once
// The film loop state fresh for each test, over an active TIN with one
// vertex in the terrain data module, and transient datasets made for it.
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/filmlooprec.h"
#include "source/terrain/tin/tinrecord.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace yvd_test {

// An active TIN with one vertex whose datasets the tests give time steps (in
// seconds after 1 Jan 2000 00:00:00).
class FilmLoopState : public ::testing::Test {
  protected:
    void SetUp() override {
        frameCurrentModuleHook() = [] { return 0; };
        flmFilmLoop() = filmlooprec();
        tin = tnNewActiveTin();
        ASSERT_NE(tin, nullptr);
        vertexrec *vertex = nullptr;
        vrNewVertex(tin->vertices, vertex, tin, false, nullptr);
        ASSERT_NE(vertex, nullptr);
    }
    void TearDown() override {
        tnDeleteAllTins(tnTinList());
        frameCurrentModuleHook() = nullptr;
        flmFilmLoop() = filmlooprec();
    }

    functionrec *NewDataset(bool vector, const std::string &name,
                            std::initializer_list<double> times) {
        FunctionList &list = vector ? tin->vertices.vectorDatasets : tin->vertices.scalarDatasets;
        functionrec *dataset = fnNewFunction(
            &list, vector ? zyl::ETreeItem::TIVFUNC : zyl::ETreeItem::TIFUNC, nullptr, 0);
        dataset->SetName(name);
        dataset->refTime.unit = 4;
        dataset->refTime.year = 2000;
        dataset->refTime.month = 1;
        dataset->refTime.day = 1;
        dataset->refTime.hour = 0;
        dataset->refTime.minute = 0;
        dataset->refTime.seconds = 0;
        for (double time : times)
            fniNewFunctionTimeStep(dataset)->time = time;
        dataset->SortTimeSteps();
        dataset->SetActiveTimeStepIndex(0);
        return dataset;
    }

    tinrecord *tin = nullptr;
};

} // namespace yvd_test
