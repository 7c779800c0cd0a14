#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// The list protocol shared by vertices and triangles: doubly linked through
// `next` and `prev`, newest at the head, records from per-list pools.

template <typename Record> void tnLinkAtHead(Record *&head, Record *record) {
    record->prev = nullptr;
    record->next = head;
    if (head)
        head->prev = record;
    head = record;
}

template <typename Record> void tnUnlinkRecord(Record *&head, Record *record) {
    if (record->prev)
        record->prev->next = record->next;
    else
        head = record->next;
    if (record->next)
        record->next->prev = record->prev;
    record->next = record->prev = nullptr;
}

// Puts the chain after the last record of the list.
template <typename Record> void tnAppendChain(Record *&head, Record *chain) {
    if (!head) {
        head = chain;
        return;
    }
    Record *tail = head;
    while (tail->next)
        tail = tail->next;
    tail->next = chain;
    if (chain)
        chain->prev = tail;
}

// Keeps the pools of another list alive, since its records moved here.
template <typename Pool>
void tnAdoptPools(const std::shared_ptr<Pool> &own, std::vector<std::shared_ptr<Pool>> &adopted,
                  const std::shared_ptr<Pool> &otherOwn,
                  const std::vector<std::shared_ptr<Pool>> &otherAdopted) {
    const auto adopt = [&](const std::shared_ptr<Pool> &pool) {
        if (pool && pool != own && std::find(adopted.begin(), adopted.end(), pool) == adopted.end())
            adopted.push_back(pool);
    };
    adopt(otherOwn);
    for (const auto &pool : otherAdopted)
        adopt(pool);
}

// Makes the ids of a list 1 to n. Among records sharing an id the one
// nearest the head keeps it; the others take ids above the counter. The
// counter ends at n, which is answered.
template <typename Record> int tnAssignUniqueIds(Record *head, int &counter) {
    if (!head) {
        counter = 0;
        return 0;
    }
    std::map<int, Record *> byId;
    for (Record *r = head; r; r = r->next) {
        while (byId.count(r->id))
            r->id = ++counter;
        byId.emplace(r->id, r);
    }
    int id = 0;
    for (auto &entry : byId)
        entry.second->id = ++id;
    counter = id;
    return id;
}
