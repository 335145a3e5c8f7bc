/*
 * Encodes session events as tab-separated, checksummed journal lines and reads them back.
 * encodeJournalLine writes the time, a tag from the kind table, three counts and five escaped
 * texts, followed by a hex checksum of everything before it. decodeLine checks that checksum
 * before splitting, so a changed byte rejects the line. readJournal splits the bytes at newlines
 * and counts damaged lines, and a last line without its newline, as lost. replayJournal folds the
 * entries in order into a SessionSnapshot.
 */
#include "journal.h"

#include <QByteArrayView>

#include <optional>
#include <utility>

namespace vrax {

namespace {
using Kind = SessionEvent::Kind;

constexpr int FieldCount = 11; // ten fields and the checksum

// One table serves both writing and reading, so each tag must be unique. A kind left out of it
// would be written with an empty tag, which readTag rejects, and the line would be lost.
const QList<std::pair<Kind, QByteArray>>& eventTags()
{
    static const QList<std::pair<Kind, QByteArray>> tags = {
        {Kind::CheckedInTyped, "TYPED"},
        {Kind::CheckedInClicked, "CLICKED"},
        {Kind::CheckedInAdded, "ADDED"},
        {Kind::CheckinTakenBack, "TAKEN BACK"},
        {Kind::TrafficUp, "TRAFFIC UP"},
        {Kind::TrafficDown, "TRAFFIC DOWN"},
        {Kind::NonListed, "NON LISTED"},
        {Kind::NonListedCleared, "CLEAR"},
        {Kind::ViewShown, "VIEW"},
        {Kind::CountsRecovered, "CRASH RECOVERY"},
        {Kind::MemberRemoved, "MEMBER DELETED"},
        {Kind::CallChanged, "CALL CHANGED"},
        {Kind::SessionEnded, "END"},
    };
    return tags;
}
const QByteArray StartTag = "START";
const QByteArray ResumedTag = "RESUMED";

QByteArray tagOf(const JournalEntry& entry)
{
    // Start and Resumed lines are tagged by their type alone; no event kind is written for them.
    if (entry.type == JournalEntry::Type::Start)
        return StartTag;
    if (entry.type == JournalEntry::Type::Resumed)
        return ResumedTag;
    for (const auto& [kind, tag] : eventTags())
        if (kind == entry.event.kind)
            return tag;
    return {};
}

// Reads a tag into the entry's type and kind; false for an unknown tag.
bool readTag(const QByteArray& tag, JournalEntry& entry)
{
    if (tag == StartTag) {
        entry.type = JournalEntry::Type::Start;
        return true;
    }
    if (tag == ResumedTag) {
        entry.type = JournalEntry::Type::Resumed;
        return true;
    }
    for (const auto& [kind, known] : eventTags()) {
        if (known == tag) {
            entry.type = JournalEntry::Type::Event;
            entry.event.kind = kind;
            return true;
        }
    }
    return false;
}

// Escapes byte by byte on the UTF-8 form; multi-byte sequences never contain these ASCII bytes, so
// they pass through unchanged. A tab becomes a backslash followed by t.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<QString> unescaped(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) != '\\') {
            out += field.at(i);
            continue;
        }
        // A lone trailing backslash or an unknown escape makes the field, and so the whole line,
        // unusable.
        if (++i == field.size())
            return std::nullopt;
        switch (field.at(i)) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}

QByteArray checksum(QByteArrayView bytes)
{
    // The CRC-16 from qChecksum is written as lower-case hex padded to four digits, so 0x3a5
    // becomes "03a5".
    return QByteArray::number(qChecksum(bytes), 16).rightJustified(4, '0');
}

std::optional<int> number(const QByteArray& field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    // Negative values and non-numbers are both rejected.
    return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

std::optional<JournalEntry> decodeLine(const QByteArray& line)
{
    const qsizetype lastTab = line.lastIndexOf('\t');
    // The checksum covers everything before the last tab, so it is checked before the split. Texts
    // cannot hold a raw tab, because tabs are escaped, so the last tab is always the checksum's.
    if (lastTab < 0 || checksum(QByteArrayView(line).first(lastTab)) != line.mid(lastTab + 1))
        return std::nullopt;
    const QList<QByteArray> fields = line.split('\t');
    // Tabs inside texts are escaped, so any field count other than eleven means damage.
    if (fields.size() != FieldCount)
        return std::nullopt;
    JournalEntry entry;
    SessionEvent& event = entry.event;
    event.at = QDateTime::fromString(QString::fromLatin1(fields.at(0)), Qt::ISODateWithMs);
    const auto checkins = number(fields.at(2));
    const auto traffic = number(fields.at(3));
    const auto slot = number(fields.at(4));
    if (!event.at.isValid() || !readTag(fields.at(1), entry) || !checkins || !traffic || !slot
        || *slot > CheckedInCalls::OverflowSlot)
        return std::nullopt;
    event.checkins = *checkins;
    event.traffic = *traffic;
    event.slot = *slot;
    // Fields 5 to 9 hold the five texts in the order encodeJournalLine writes them.
    QString* texts[] = {&event.call, &event.name, &event.county, &event.city, &event.text};
    for (int i = 0; i < 5; ++i) {
        const std::optional<QString> text = unescaped(fields.at(5 + i));
        if (!text)
            return std::nullopt;
        *texts[i] = *text;
    }
    return entry;
}
} // namespace

QByteArray encodeJournalLine(const JournalEntry& entry)
{
    const SessionEvent& event = entry.event;
    // The wall-clock time of the event with its offset, so the UTC time is known after a change
    // of daylight-saving time.
    const QDateTime at = event.at.toOffsetFromUtc(event.at.offsetFromUtc());
    QByteArray line = at.toString(Qt::ISODateWithMs).toLatin1();
    line += '\t' + tagOf(entry);
    for (const int value : {event.checkins, event.traffic, event.slot})
        line += '\t' + QByteArray::number(value);
    for (const QString* text : {&event.call, &event.name, &event.county, &event.city, &event.text})
        line += '\t' + escaped(*text);
    // The checksum is taken over the line before its own tab, matching the first(lastTab) view in
    // decodeLine.
    line += '\t' + checksum(line) + '\n';
    return line;
}

JournalRead readJournal(const QByteArray& bytes)
{
    JournalRead read;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            ++read.linesLost; // cut off before its newline
            break;
        }
        const QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        // Blank lines are skipped and are not counted as lost.
        if (line.isEmpty())
            continue;
        if (const std::optional<JournalEntry> entry = decodeLine(line))
            read.entries.append(*entry);
        else
            ++read.linesLost;
    }
    return read;
}

SessionSnapshot replayJournal(const QList<JournalEntry>& entries)
{
    // Every entry of any type sets the counts, so the snapshot keeps the counts of the last entry.
    SessionSnapshot state;
    for (const JournalEntry& entry : entries) {
        const SessionEvent& event = entry.event;
        state.checkins = event.checkins;
        state.traffic = event.traffic;
        if (entry.type == JournalEntry::Type::Start) {
            state.view = event.text;
            continue;
        }
        // Resumed lines change only the counts.
        if (entry.type != JournalEntry::Type::Event)
            continue;
        switch (event.kind) {
        case Kind::CheckedInTyped:
        case Kind::CheckedInAdded:
            // Typed and added check-ins record the call and keep their check-in line. A single
            // added check-in marks the session as having added a member.
            state.checkedIn.recordTyped(event.call);
            state.checkinLines.append(event.text);
            state.memberAdded = state.memberAdded || event.kind == Kind::CheckedInAdded;
            break;
        case Kind::CheckedInClicked:
            // Slot 0 is skipped; only slots from 1 up go into the table.
            if (event.slot >= 1)
                state.checkedIn.put(event.slot, event.call);
            break;
        case Kind::CheckinTakenBack:
            state.checkedIn.markDeleted(event.call);
            // removeOne drops only the first equal line, so of two identical check-in lines one
            // stays.
            if (!event.text.isEmpty())
                state.checkinLines.removeOne(event.text);
            break;
        case Kind::NonListed:
            state.nonListed.append(event.call);
            break;
        case Kind::NonListedCleared:
            state.nonListed.clear();
            break;
        case Kind::ViewShown:
            // Every change of view empties the members list; a check-in view fills it again.
            state.view = event.text;
            state.checkinLines.clear();
            break;
        case Kind::TrafficUp:
        case Kind::TrafficDown:
        case Kind::CountsRecovered:
        case Kind::MemberRemoved:
        case Kind::CallChanged:
        case Kind::SessionEnded:
            break; // the counts above are all they change here
        }
    }
    return state;
}

bool journalEnded(const QList<JournalEntry>& entries)
{
    // An empty journal counts as not ended.
    return !entries.isEmpty() && entries.last().type == JournalEntry::Type::Event
           && entries.last().event.kind == Kind::SessionEnded;
}

} // namespace vrax
