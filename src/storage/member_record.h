#pragma once

#include <QByteArray>
#include <QString>

namespace vrax {

constexpr int RecordLength = 82;
constexpr int MaxRecords = 100;

inline const QString EndMarker = QStringLiteral("**EOF*");
inline const QString VacantMark = QStringLiteral("VACANT");

enum class SlotState { EndMarker, Blank, Vacant, Member };

// One 82-byte record: six fixed-width, left-aligned, space-padded fields of single-byte text.
// Each byte maps to one character (Latin-1), so bytes above 127 and NUL come back unchanged.
struct MemberRecord {
    QString Call{};      // 6
    QString Name{};      // 15
    QString County{};    // 15
    QString Status{};    // 11
    QString City{};      // 25
    QString LastDate{};  // 10

    static constexpr int CallWidth = 6, NameWidth = 15, CountyWidth = 15, StatusWidth = 11,
                         CityWidth = 25, LastDateWidth = 10;

    // Reads up to 82 bytes; missing bytes read as spaces. Fields keep their spaces.
    static MemberRecord decode(const char* bytes, qsizetype size);
    QByteArray encode() const;

    // Removes leading and trailing spaces (only 0x20) from every field.
    void trim();
    SlotState state() const; // from the trimmed Call
    bool operator==(const MemberRecord&) const = default;
};

// Leading and trailing spaces removed; other characters, NUL included, kept.
QString trimSpaces(const QString& text);

} // namespace vrax
