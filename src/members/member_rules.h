#pragma once

#include <QString>
#include <QStringList>

namespace vrax {

// The keys a box of the member panel lets through.
enum class BoxKeys {
    LettersDigits, // callsign boxes: letters, digits, blank, Backspace
    Letters,       // the other boxes: letters, blank, Backspace
};

// Whether a key press reaches the box. `key` is the Qt key code, `text` the characters it types.
// Keys that type nothing (arrows, Home, Delete, Tab) are not typing and always pass; of the
// rest, only the listed characters pass, so no punctuation ever lands in a record.
bool boxAcceptsKey(BoxKeys keys, int key, const QString& text);

// Whether a typed character is one the box's keys may type: a letter, a blank, and for the
// callsign boxes a digit.
bool boxTypes(BoxKeys keys, QChar c);

// The text of a box after an edit turned `before` into `after` (a paste, a drop), with the
// characters the edit brought in kept to those the box's keys may type; the rest of the text
// stays as it was. `cursor` gets the position just after what was kept.
QString keepTypableInsert(BoxKeys keys, const QString& before, const QString& after, int& cursor);

// A callsign the member panel takes: a valid call with no blank inside (the blanks around it
// are trimmed before). A call with a blank could never be found again from its roster line.
bool isMemberCall(const QString& call);

// The NewMember key ("0".."51") for the next added member, given the stored values of keys
// "0", "1", … in order (a missing key as ""): the first empty one of "0".."50", else "51".
QString newMemberKey(const QStringList& storedValues);
constexpr int NewMemberFreeKeys = 51;

// The value stored under a NewMember key.
QString newMemberEntry(const QString& call, const QString& name, const QString& county, const QString& city);

// Where Save and Cancel go while a change of call hides the boxes under the callsign, by screen
// size in pixels. Positions are in twips, the unit the window layout works in.
struct ChangeCallButtons {
    bool keepLeft = true;      // the left edges stay; otherwise saveLeft and cancelLeft
    int saveLeft = 0;
    int cancelLeft = 0;
    bool topFromCity = true;   // top = top of the city box + top; otherwise top from the panel
    int top = 0;
};
ChangeCallButtons changeCallButtons(int screenWidth, int screenHeight);

// Pixels for a length in twips, at 15 twips a pixel.
int twipsToPixels(int twips);

} // namespace vrax
