#pragma once

#include "Shared1/mfc/controls/TreeNotify.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace yvd_test {

// The window holding a tree: records what the tree tells it and answers
// from a table (0 for messages not in it).
class TreeHost : public QWidget, public zyl::CTreeNotifyTarget {
  public:
    struct Record {
        int message;
        QTreeWidgetItem *first;
        QTreeWidgetItem *item;
        QPoint screenPos;
        std::string oldText;
    };
    long OnTreeNotify(int ctrlId, const zyl::TreeNotice &notice) override {
        EXPECT_EQ(ctrlId, 40) << "the trees of the tests have id 40";
        records.push_back({notice.message, notice.first, notice.item, notice.screenPos,
                           notice.oldText ? *notice.oldText : std::string()});
        if (auto rule = rules.find(notice.message); rule != rules.end())
            return rule->second(notice);
        return 0;
    }
    std::vector<int> Messages(std::initializer_list<int> wanted) const {
        std::vector<int> seen;
        for (const Record &record : records)
            for (int message : wanted)
                if (record.message == message)
                    seen.push_back(message);
        return seen;
    }
    // The message is answered 1 from now on.
    void Accept(int message) {
        rules[message] = [](const zyl::TreeNotice &) { return 1L; };
    }
    std::vector<Record> records;
    std::map<int, std::function<long(const zyl::TreeNotice &)>> rules;
};

} // namespace yvd_test
