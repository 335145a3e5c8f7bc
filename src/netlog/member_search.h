#pragma once

#include "member_store.h"

#include <QList>
#include <QString>

namespace vrax {

class AreaTable;

struct MemberHit {
    int areaIndex = 0;
    int slot = 0;
    QString call;
    QString name;
    QString city;
    QString lastDate;
};

struct MemberSearchResult {
    QList<MemberHit> hits;           // at most the number asked for, in area and slot order
    int matches = 0;                 // all the members that match
    QList<AreaReadError> unreadable; // areas that could not be searched
};

// Finds the members whose call, name or city holds `text`, without regard to case (Latin-1
// letters included), in all 131 area files: the members that a check-in finds (slots before
// the end marker, blank and vacated slots passed over). Each file is read once and compared in
// place. An empty text finds nothing.
MemberSearchResult searchMembers(const AreaTable& areas, const QString& dataPath, const QString& text, int maxHits);

} // namespace vrax
