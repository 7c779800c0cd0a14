#include "shared/feature/fline.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/ArcSelectSignal.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"

#include <new>

namespace {

void ReportRecordOutOfMemory(const char *a_routine) {
    if (const auto &show = gnGetMessageHooks().showMessage)
        show(gnMessageWarning, std::string("Out of memory in ") + a_routine);
}

// Walks from the first record while ids step by at most one; the new record
// takes the first free id after the last record of that run.
template <class Record> Record *LastBeforeIdGap(Record *a_first) {
    Record *current = a_first;
    while (current->next && current->next->id - current->id <= 1)
        current = current->next;
    return current;
}

template <class Record> bool IdsHaveGapFrom(const Record *a_record) {
    for (; a_record && a_record->next; a_record = a_record->next)
        if (a_record->next->id - a_record->id > 1)
            return true;
    return false;
}

// Gives the record an id and links it into a doubly linked list with a
// tail, the first id being a_firstId.
template <class Record, class List>
void LinkWithNewId(List &a_list, Record *a_record, std::int32_t a_firstId,
                   bool a_clearAfterMiddle) {
    if (!a_list.idgaps) {
        a_record->id = a_list.tail ? a_list.tail->id + 1 : a_firstId;
        a_record->prev = a_list.tail;
        if (a_list.tail)
            a_list.tail->next = a_record;
        else
            a_list.list = a_record;
        a_list.tail = a_record;
        return;
    }
    if (!a_list.list || a_list.list->id != a_firstId) {
        a_record->id = a_firstId;
        a_record->next = a_list.list;
        if (a_list.list)
            a_list.list->prev = a_record;
        else
            a_list.tail = a_record;
        a_list.list = a_record;
        return;
    }
    Record *before = LastBeforeIdGap(a_list.list);
    a_record->id = before->id + 1;
    a_record->prev = before;
    a_record->next = before->next;
    if (before->next)
        before->next->prev = a_record;
    else
        a_list.tail = a_record;
    before->next = a_record;
    if (!a_record->next || (a_clearAfterMiddle && !IdsHaveGapFrom(a_record)))
        a_list.idgaps = 0;
}

} // namespace

fpointrec::~fpointrec() { delete node; }

farcrec::farcrec(std::shared_ptr<farcattrec> a_atts) : atts(std::move(a_atts)) {
    for (int i = 0; i < 2; ++i) {
        sides[i].farc = this;
        ends[i].farc = this;
    }
}

void farcrec::SetSelected(unsigned char a_selected) {
    if (selected == a_selected)
        return;
    selected = a_selected;
    if (coverage && coverage->arclist.selectsignal)
        (*coverage->arclist.selectsignal)(a_selected ? SELECTED : UNSELECTED, this);
}

int farcrec::Type() const { return atts ? atts->type : 0; }

int farcrec::NumVertices() const {
    int count = 0;
    for (const fpointptrrec *entry = points; entry; entry = entry->next)
        ++count;
    return count;
}

fpolyrec::fpolyrec(std::shared_ptr<fpolyattrec> a_atts) : atts(std::move(a_atts)) {}

void fpointlisttype::Append(fpointrec *a_point) {
    a_point->next = nullptr;
    a_point->prev = tail;
    if (tail)
        tail->next = a_point;
    else
        list = a_point;
    tail = a_point;
}

void fpointlisttype::Unlink(fpointrec *a_point) {
    if (a_point->prev)
        a_point->prev->next = a_point->next;
    else if (list == a_point)
        list = a_point->next;
    if (a_point->next)
        a_point->next->prev = a_point->prev;
    else if (tail == a_point)
        tail = a_point->prev;
    a_point->next = nullptr;
    a_point->prev = nullptr;
}

void feNewFeaturePoint(zyl::coveragerec *a_coverage, fpointrec *&a_point, char a_kind,
                       const Pt3d *a_location) {
    a_point = nullptr;
    const bool isNode = a_kind == 'n' || a_kind == 'p';
    if (isNode && !a_coverage) {
        zyl::ErrorStack::Instance().AddError(
            "feNewFeaturePoint: a node or free point needs a coverage for its id.");
        return;
    }
    fpointrec *point = new (std::nothrow) fpointrec;
    if (!point) {
        ReportRecordOutOfMemory("feNewFeaturePoint");
        return;
    }
    point->coverage = a_coverage;
    if (a_location)
        point->location = *a_location;
    if (a_kind == 'n') {
        feSetFpointType(&a_coverage->nodelist, point, 'n');
        ++a_coverage->nodelist.numfpoints;
    } else if (a_kind == 'p') {
        feSetFpointType(&a_coverage->pointlist, point, 'p');
        ++a_coverage->pointlist.numfpoints;
    } else if (a_coverage) {
        a_coverage->nodelist.Append(point);
        ++a_coverage->nodelist.numfpoints;
    }
    point->kind = isNode ? a_kind : 'v';
    a_point = point;
}

void feSetFpointType(fpointlisttype *a_list, fpointrec *a_point, char a_kind) {
    zyl::coveragerec *coverage = a_point->coverage;
    if (a_kind != 'n' && a_kind != 'p') {
        a_point->kind = 'v';
        if (a_list && a_point->node && a_point->next && a_point->next->node)
            a_list->idgaps = 1;
        if (!a_point->node)
            return;
        farcrec *firstArc = a_point->node->arclist ? a_point->node->arclist->farc : nullptr;
        feRemoveNodeAtts(a_point, coverage);
        if (a_point->node->atts)
            a_point->node->atts->ClearModelAtts(127);
        delete a_point->node;
        a_point->node = nullptr;
        if (firstArc && coverage && coverage->HasVertexArcIndex())
            coverage->SetVertexArc(a_point, firstArc);
        return;
    }
    a_point->kind = 'n';
    if (a_list && (a_point->prev || a_list->list == a_point))
        a_list->Unlink(a_point);
    delete a_point->node;
    a_point->node = new fnoderec;
    a_point->node->atts = std::make_shared<fnodeattrec>();
    if (coverage)
        a_point->node->id = coverage->IncrementMaxNodeId();
    if (a_list)
        a_list->Append(a_point);
    feSetNewFpointType(coverage, a_point, a_kind);
    if (coverage)
        coverage->EraseVertex(a_point);
}

void feNewFeatureArc(zyl::coveragerec *a_coverage, farcrec *&a_arc) {
    a_arc = new (std::nothrow) farcrec(std::make_shared<farcattrec>());
    if (!a_arc) {
        ReportRecordOutOfMemory("feNewFeatureArc");
        return;
    }
    if (a_coverage) {
        a_arc->coverage = a_coverage;
        LinkWithNewId(a_coverage->arclist, a_arc, 1, false);
        ++a_coverage->arclist.numfarcs;
    }
    feSetNewArcType(a_arc, a_coverage);
}

void feNewFeaturePoly(zyl::coveragerec *a_coverage, fpolyrec *&a_poly) {
    a_poly = new (std::nothrow) fpolyrec(std::make_shared<fpolyattrec>());
    if (!a_poly) {
        ReportRecordOutOfMemory("feNewFeaturePoly");
        return;
    }
    a_poly->coverage = a_coverage;
    if (!a_coverage)
        return;
    LinkWithNewId(a_coverage->polylist, a_poly, 0, true);
    feInitPolyAtts(a_poly, a_coverage);
    ++a_coverage->polylist.numfpolys;
}

void feNewFeatureArcGroup(zyl::coveragerec *a_coverage, farcgrouprec *&a_group) {
    a_group = new (std::nothrow) farcgrouprec;
    if (!a_group) {
        ReportRecordOutOfMemory("feNewFeatureArcGroup");
        return;
    }
    a_group->atts = std::make_shared<farcgroupattrec>();
    a_group->coverage = a_coverage;
    farcgrouplisttype &groups = a_coverage->arcgrouplist;
    if (!groups.list) {
        a_group->id = 1;
        groups.list = a_group;
    } else if (!groups.idgaps) {
        farcgrouprec *last = groups.list;
        while (last->next)
            last = last->next;
        a_group->id = groups.numfarcgroups + 1;
        last->next = a_group;
    } else if (groups.list->id != 1) {
        a_group->id = 1;
        a_group->next = groups.list;
        groups.list = a_group;
    } else {
        farcgrouprec *before = LastBeforeIdGap(groups.list);
        a_group->id = before->id + 1;
        a_group->next = before->next;
        before->next = a_group;
        if (!IdsHaveGapFrom(a_group))
            groups.idgaps = 0;
    }
    ++groups.numfarcgroups;
    farcptrrec *last = nullptr;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        if (arc->selected)
            feAddArcToArcPtrListEnd(arc, a_group->arcs, last);
    feInitArcGroupAtts(a_group, a_coverage);
}

void feAddArcToArcPtrListEnd(farcrec *a_arc, farcptrrec *&a_list, farcptrrec *&a_last) {
    farcptrrec *entry = new farcptrrec{a_arc, nullptr};
    if (!a_list)
        a_list = entry;
    else
        a_last->next = entry;
    a_last = entry;
}

void feFreeArcPtrList(farcptrrec *&a_list) {
    while (a_list) {
        farcptrrec *next = a_list->next;
        delete a_list;
        a_list = next;
    }
}

void feLinkArcEnd(fpointrec *a_node, farcrec *a_arc, int a_end) {
    farcptrrec &entry = a_arc->ends[a_end];
    entry.farc = a_arc;
    if (a_node && a_node->node) {
        entry.next = a_node->node->arclist;
        a_node->node->arclist = &entry;
    }
}

void feLinkArcToNodes(farcrec *a_arc) {
    if (!a_arc)
        return;
    feLinkArcEnd(a_arc->node[0], a_arc, 0);
    feLinkArcEnd(a_arc->node[1], a_arc, 1);
}

void feUnlinkArcFromNode(fpointrec *a_point, farcrec *a_arc) {
    if (!a_point || !a_point->node)
        return;
    farcptrrec **link = &a_point->node->arclist;
    while (*link) {
        if ((*link)->farc == a_arc) {
            farcptrrec *removed = *link;
            *link = removed->next;
            removed->next = nullptr;
        } else {
            link = &(*link)->next;
        }
    }
}

void feUnlinkArcFromNodes(farcrec *a_arc) {
    if (!a_arc)
        return;
    feUnlinkArcFromNode(a_arc->node[0], a_arc);
    if (a_arc->node[1] != a_arc->node[0])
        feUnlinkArcFromNode(a_arc->node[1], a_arc);
}

void feClearNodeArcLists(fpointlisttype *a_list) {
    for (fpointrec *point = a_list->list; point && point->node; point = point->next)
        point->node->arclist = nullptr;
}

void feResetPointList(fpointlisttype *a_list) { *a_list = fpointlisttype{}; }

void feResetPolyList(zyl::coveragerec *a_coverage) {
    a_coverage->polylist = fpolylisttype{};
    fpolyrec *universal = nullptr;
    feNewFeaturePoly(a_coverage, universal);
}
