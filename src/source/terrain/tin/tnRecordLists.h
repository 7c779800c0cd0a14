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

// Records by id: one slot per id from 0 up to a bound, in a vector.
template <typename Record> class tniIdSlots {
  public:
    explicit tniIdSlots(std::size_t size) : m_slots(size, nullptr) {}
    bool Has(int id) const { return m_slots[static_cast<std::size_t>(id)] != nullptr; }
    void Put(int id, Record *record) { m_slots[static_cast<std::size_t>(id)] = record; }
    template <typename Visit> void Ascending(Visit visit) {
        for (Record *record : m_slots)
            if (record)
                visit(record);
    }

  private:
    std::vector<Record *> m_slots;
};

// Records by id, for any ids.
template <typename Record> class tniIdMap {
  public:
    bool Has(int id) const { return m_byId.count(id) != 0; }
    void Put(int id, Record *record) { m_byId.emplace(id, record); }
    template <typename Visit> void Ascending(Visit visit) {
        for (auto &entry : m_byId)
            visit(entry.second);
    }

  private:
    std::map<int, Record *> m_byId;
};

template <typename Record, typename Ids>
int tniAssignUniqueIds(Record *head, int &counter, Ids &byId) {
    for (Record *r = head; r; r = r->next) {
        while (byId.Has(r->id))
            r->id = ++counter;
        byId.Put(r->id, r);
    }
    int id = 0;
    byId.Ascending([&id](Record *r) { r->id = ++id; });
    counter = id;
    return id;
}

// Makes the ids of a list 1 to n. Among records sharing an id the one
// nearest the head keeps it; the others take ids above the counter. The
// counter ends at n, which is answered.
template <typename Record> int tnAssignUniqueIds(Record *head, int &counter) {
    if (!head) {
        counter = 0;
        return 0;
    }
    long long lowest = head->id, highest = head->id, count = 0;
    for (Record *r = head; r; r = r->next) {
        lowest = std::min<long long>(lowest, r->id);
        highest = std::max<long long>(highest, r->id);
        ++count;
    }
    // The counter passes each record's id or a taken one at most once.
    const long long slots = std::max<long long>(highest, counter + 2 * count) + 1;
    // Ids from 0 up to a few times the count, as they usually are, take the
    // slots of a vector.
    if (lowest >= 0 && counter >= 0 && slots <= 4 * count + 1024) {
        tniIdSlots<Record> byId(static_cast<std::size_t>(slots));
        return tniAssignUniqueIds(head, counter, byId);
    }
    tniIdMap<Record> byId;
    return tniAssignUniqueIds(head, counter, byId);
}
