#pragma once

#include "area_table.h"
#include "member_record.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

namespace vrax {

class Clock;

// A file error of the member store, with a message fit for the operator.
class StoreError : public std::runtime_error {
public:
    StoreError(QString path, QString message);
    QString path() const { return m_path; }
    QString message() const { return m_message; }

private:
    QString m_path;
    QString m_message;
};

// The trimmed fields of the slots read by the most recent scan, by slot number 1..100.
class AreaPage {
public:
    MemberRecord& operator[](int slot) { return m_slots.at(slot); }
    const MemberRecord& operator[](int slot) const { return m_slots.at(slot); }
    // The first slot 1..100 whose Call entry equals `call` exactly, or 0.
    int slotOf(const QString& call) const;

private:
    std::array<MemberRecord, MaxRecords + 1> m_slots{};
};

enum class ScanStep { Continue, Stop };
enum class ScanEnd { Exhausted, EndMarker, StoppedByVisitor };

struct AreaReadError {
    int areaIndex = 0;
    QString message;
};

struct CallMatch {
    int areaIndex = 0;
    int slot = 0;
};

struct FindResult {
    std::optional<CallMatch> match;
    QList<AreaReadError> unreadable; // areas that could not be searched; the search went on
    QString folderProblem;           // the data folder is missing or unreadable: nothing was searched
};

enum class AddOutcome { Added, AlreadyExists, NoRoom };
struct AddResult {
    AddOutcome outcome = AddOutcome::NoRoom;
    int slot = 0;
};

// The member database: one file of 82-byte records per area, no index, nothing cached.
// Every operation opens its file, reads or writes, and closes it before it returns; a written
// slot is on disk when the call returns. File errors are thrown as StoreError.
class MemberStore {
public:
    explicit MemberStore(const Clock& clock);

    MemberRecord& RecordBuffer() { return m_buffer; }
    const MemberRecord& RecordBuffer() const { return m_buffer; }
    AreaPage& areaPage() { return m_page; }
    const AreaPage& areaPage() const { return m_page; }
    QString CurrentAreaFile() const { return m_currentAreaFile; }

    // Creates a missing area file empty; fails on anything that is not a readable file.
    static void OpenArea(const QString& path);
    // The stored bytes of slots 1..100 into `bytes`; a missing file is created and reads empty.
    static void readSlots(const QString& path, QByteArray& bytes);
    // As readSlots, but a missing file reads empty and is left missing; false when it is missing.
    static bool readExistingSlots(const QString& path, QByteArray& bytes);

    // Fills the buffer from the slot; a slot at or beyond the end reads blank. Fields keep their spaces.
    void ReadSlot(const QString& path, int slot);
    // Writes the buffer to the slot with one write, extending the file with blank slots where
    // needed, and syncs it to the disk. When any step fails the file keeps its old bytes and
    // length, and StoreError says why ("CANNOT WRITE <file>: <reason>").
    void WriteSlot(const QString& path, int slot);

    // Slots 1..100: read, trim into the buffer and the page, stop at the end marker, else visit.
    ScanEnd ScanArea(const QString& path, const std::function<ScanStep(int slot)>& visitor);

    // Areas 1..131 in table order, first exact match of the trimmed Call. `passedStatus` sees
    // the trimmed Status of every non-blank, non-matching slot on the way. A missing area file
    // holds no members and is passed quietly; an unreadable one is reported and skipped; a missing
    // or unreadable data folder is reported once and nothing is searched. Afterwards the buffer holds the match and the page the slots read in
    // the last area searched, as a scan leaves them.
    FindResult FindCall(const AreaTable& areas, const QString& dataPath, const QString& call,
                        const std::function<void(QLatin1String status)>& passedStatus = {});

    // Into the first vacated or blank slot before any end marker or slot with the same call;
    // LastDate is today.
    AddResult AddMember(const QString& path, const MemberRecord& fields);

    // The buffer (holding the slot as read) becomes "VACANT" with today's date.
    void VacateSlot(const QString& path, int slot, bool clearStatus);
    // The buffer's LastDate becomes `date` and the slot is written.
    void StampLastDate(const QString& path, int slot, const QString& date);

private:
    // Decodes slots 1..lastSlot of the bytes into the page, and the last one into the buffer.
    void fillPage(const QByteArray& bytes, int lastSlot);

    const Clock& m_clock;
    MemberRecord m_buffer;
    AreaPage m_page;
    QString m_currentAreaFile;
};

} // namespace vrax
